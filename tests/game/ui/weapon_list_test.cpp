// The shop's list of weapons over the authored configuration: rows in order, equipping a bought weapon
// into the preview player's hand, and buying one through its popup.
#include <gtest/gtest.h>

#include "game/characters/player_character_facade.h"
#include "game/ui/shop/weapon_item_view.h"
#include "game/ui/ui_colors.h"
#include "tests/game/ui/shop_fixture.h"

namespace {

using game::WeaponName;

// Finds rows by weapon name, acts through the view models' commands and reads the result from the
// objects on screen.
struct WeaponList : test::ShopFixture {
  // Executes the row's command directly, so no layout or pointer is involved and the effects can
  // be checked without a frame in between.
  void Click(WeaponName name) { Row(name).ClickedCommand.Execute(); }
  bool GoldShown(WeaponName name) {
    return Row(name).View()->object().transform().Find("Gold")->object().activeSelf();
  }
  bool MarkShown(WeaponName name) {
    return Row(name).View()->object().transform().Find("Mark")->object().activeSelf();
  }
  // Needs an open popup, so tests assert that Popup() isn't null first. The reference points into
  // the popup's text and is good only while the popup lives.
  const engine::Color& PopupPriceColour() {
    return Popup()
        ->object()
        .transform()
        .Find("Panel/Price/Amount")
        ->object()
        .GetComponent<engine::ui::Text>()
        ->color;
  }
  bool PopupBuyOn() {
    return Popup()
        ->object()
        .transform()
        .Find("Panel/BuyButton")
        ->object()
        .GetComponent<engine::ui::Button>()
        ->interactable();
  }
};

}  // namespace

TEST_F(WeaponList, OneRowPerConfiguredWeaponInConfigurationOrderTopToBottom) {
  OpenShop(test::StartingRecord());
  const std::vector<WeaponName> order = {WeaponName::Colt,      WeaponName::MP5, WeaponName::M4A4,
                                         WeaponName::Deagle,    WeaponName::AWP, WeaponName::M249,
                                         WeaponName::AK_47_Gold};
  ASSERT_EQ(list->SpawnedWeaponItemViewModels.size(), order.size());
  // Below any position on the screen, so the first row passes even with its top at 0. Screen y
  // grows downwards, so each later row must have a larger top.
  float lastTop = -1;
  for (size_t i = 0; i < order.size(); ++i) {
    game::WeaponItemViewModel& row = *list->SpawnedWeaponItemViewModels[i];
    EXPECT_EQ(row.WeaponConfig->Name, order[i]) << i;
    const float top = engine::ui::RectOf(row.object()).ComputeScreenRect().min.y;
    EXPECT_GT(top, lastTop) << i;
    lastTop = top;
  }
  // Created once: initialising the list again adds none.
  list->Init();
  EXPECT_EQ(list->SpawnedWeaponItemViewModels.size(), order.size());
  EXPECT_EQ(Obj("Canvas/WeaponsUpgradeWindow/WeaponList/Viewport/Content").transform().childCount(), 7);
  // A bought row never shows its price; one not bought always does.
  EXPECT_FALSE(GoldShown(WeaponName::Colt));
  EXPECT_TRUE(MarkShown(WeaponName::Colt));
  EXPECT_TRUE(GoldShown(WeaponName::MP5));
  EXPECT_EQ(TextAt("Canvas/WeaponsUpgradeWindow/WeaponList/Viewport/Content/WeaponItem/Gold/Price"), "0");
}

TEST_F(WeaponList, ClickingTheSelectedRowOnlySaves) {
  OpenShop(test::StartingRecord());
  MakePreviewPlayer();
  // Taken after the setup, so that only the click's own save is counted.
  const int before = saves;
  Click(WeaponName::Colt);
  EXPECT_EQ(saves, before + 1);
  EXPECT_EQ(InHand(), WeaponName::Colt);
  // MakePreviewPlayer ends by clearing the list of new sounds, so anything here would come from
  // the click.
  EXPECT_TRUE(NewSounds().empty());
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(WeaponList, ClickingABoughtRowEquipsItInThePreviewPlayersHandAndRefreshesTheShop) {
  OpenShop(test::ShopRecord(0, 0, {{WeaponName::Colt, 0}, {WeaponName::AWP, 1}}));
  MakePreviewPlayer();
  ASSERT_EQ(InHand(), WeaponName::Colt);
  Click(WeaponName::AWP);
  EXPECT_EQ(save->GetSelectedWeaponName().Value(), WeaponName::AWP);
  EXPECT_EQ(InHand(), WeaponName::AWP);
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"ui_equip_weapon"});
  EXPECT_TRUE(Row(WeaponName::AWP).IsSelected.Value());
  EXPECT_FALSE(Row(WeaponName::Colt).IsSelected.Value());
  EXPECT_TRUE(MarkShown(WeaponName::AWP));
  EXPECT_FALSE(MarkShown(WeaponName::Colt));
  // The label counts from one: the AWP is stored at upgrade level 1 and shows as 2.
  EXPECT_EQ(TextAt("Canvas/WeaponsUpgradeWindow/UpgradePanel/Level"), "Level 2");

  // The preview player gone (the level has started): the equip happens without it.
  engine::Destroy(preview->object());
  // Lets the destruction take effect. From here `preview` points at a destroyed object, so InHand
  // can't be used and only the saved selection is checked.
  Steps(1);
  Click(WeaponName::Colt);
  EXPECT_EQ(save->GetSelectedWeaponName().Value(), WeaponName::Colt);
}

TEST_F(WeaponList, BuyingWithExactlyThePricePaysAddsTheWeaponAndEquipsIt) {
  // Gold equals the price of 50, the edge case: the check must accept an equal amount, and the
  // purchase leaves 0.
  OpenShop(test::ShopRecord(0, 50, {{WeaponName::Colt, 0}}));
  MakePreviewPlayer();
  const int before = saves;
  Click(WeaponName::MP5);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(saves, before + 1) << "the click saves";
  EXPECT_EQ(Popup()->AmountToBuy.Value(), 50);
  EXPECT_EQ(PopupPriceColour(), game::kNormalTextColor);
  EXPECT_TRUE(PopupBuyOn());
  engine::Object& popup = Popup()->object();
  EXPECT_EQ(&popup.transform().parent()->object(), &shop->object());

  Popup()->BuyCommand.Execute();
  EXPECT_EQ(Gold(), 0);
  // Level 0 means bought and not yet upgraded; LevelOf gives -1 for a weapon that isn't owned.
  EXPECT_EQ(LevelOf(WeaponName::MP5), 0);
  EXPECT_EQ(save->GetSelectedWeaponName().Value(), WeaponName::MP5);
  // The order counts: the weapon is added first, and only then can the click on its row equip it.
  EXPECT_EQ(NewSounds(), (std::vector<std::string>{"ui_buy_new_weapon", "ui_equip_weapon"}));
  EXPECT_EQ(InHand(), WeaponName::MP5);
  // One save from the click that opened the popup and one from the purchase make two.
  EXPECT_EQ(saves, before + 2) << "the purchase ends with the equipping click";
  EXPECT_FALSE(GoldShown(WeaponName::MP5));
  Steps(1);
  EXPECT_EQ(Popup(), nullptr) << "the popup is gone at the end of the frame";
}

TEST_F(WeaponList, APopupOpenedShortOfGoldStaysShutWhenGoldArrivesAndItsCloseBuysNothing) {
  // One short of the price of 50.
  OpenShop(test::ShopRecord(0, 49, {{WeaponName::Colt, 0}}));
  Click(WeaponName::MP5);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(PopupPriceColour(), (engine::Color{0.9f, 0.25f, 0.2f, 1.0f}));
  EXPECT_FALSE(PopupBuyOn());
  // Changes the live record while the popup is open: the row follows it, but the popup's button
  // doesn't.
  save->GetMoneySaveData(game::MoneyType::Gold)->Value.SetValue(500);
  EXPECT_TRUE(Row(WeaponName::MP5).HaveGoldToBuy.Value());
  EXPECT_FALSE(PopupBuyOn()) << "the popup keeps what the row could pay when it opened";
  Popup()->CloseCommand.Execute();
  Steps(1);
  EXPECT_EQ(Popup(), nullptr);
  // Still not owned, and the gold below is untouched, although 500 would now have covered the
  // price.
  EXPECT_EQ(LevelOf(WeaponName::MP5), -1);
  EXPECT_EQ(Gold(), 500);
}

// No preview player is made here, so the equip that ends the first purchase runs without one.
TEST_F(WeaponList, ABuyOfAWeaponAlreadyBoughtOrShortOfGoldIsRefused) {
  OpenShop(test::ShopRecord(0, 200, {{WeaponName::Colt, 0}}));
  // Two popups for one weapon: the first buys it, the second must not buy it again.
  Click(WeaponName::MP5);
  // Kept now, because after the next click Popup() gives the newer one. No frame runs before both
  // are used, so the first is still there.
  game::WeaponAlertViewModel* first = Popup();
  Click(WeaponName::MP5);
  game::WeaponAlertViewModel* second = Popup();
  ASSERT_NE(first, second);
  first->BuyCommand.Execute();
  // 200 - 50 = 150. The refusal below is measured against this amount, so the test stops here if
  // it is wrong.
  ASSERT_EQ(Gold(), 150);
  second->BuyCommand.Execute();
  EXPECT_EQ(Gold(), 150);
  // The Colt from the record and one MP5, with no second entry for the same weapon.
  EXPECT_EQ(save->GetBoughtWeapons().ListData.size(), 2u);

  // Gold spent elsewhere after the popup opened: checked again at the buy.
  Click(WeaponName::Deagle);  // 90
  // The 150 left covers the price of 90, so this popup opens able to buy.
  ASSERT_TRUE(Popup()->HaveGoldToBuy.Value());
  // One short of the price. The popup still holds its earlier answer, so the refusal has to come
  // from the amount at the time of buying.
  save->GetMoneySaveData(game::MoneyType::Gold)->Value.SetValue(89);
  Popup()->BuyCommand.Execute();
  EXPECT_EQ(LevelOf(WeaponName::Deagle), -1);
  EXPECT_EQ(Gold(), 89);
}
