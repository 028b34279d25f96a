// The two authored guides in the real menu, played through taps: where the circle goes, what they switch
// off and back on, and that they end done and saved.
#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.h"
#include "game/services/guid/buy_new_weapon_guid_actions_handler.h"
#include "game/services/guid/guid_feature.h"
#include "game/services/guid/guids.h"
#include "game/ui/shop/weapon_item_view.h"
#include "tests/engine/rx/alloc_probe.h"
#include "tests/game/ui/shop_fixture.h"

namespace {

using game::GuidName;
using game::WeaponName;

constexpr const char* kBattleTab = "Canvas/MenuOverlayWindow/TopBar/BattleTabButton";
constexpr const char* kList = "Canvas/WeaponsUpgradeWindow/WeaponList";

struct AuthoredGuides : test::ShopFixture {
  game::GuidFeature& guides() { return *behavior->GuidFeature; }
  // The menu opening on `level` (0-based), as the level pre-start offers the guides.
  void OpenMenuOn(int level, int cash, int gold) {
    auto record = test::ShopRecord(cash, gold, {{WeaponName::Colt, 0}});
    record->LevelSaveData.CurrentLevel.SetValue(level);
    Start(std::move(record));
    overlay->Open();
    overlay->OpenMainMenuWindowCommand.Execute();
    guides().TryPlayGuid(GuidName::UpgradeWeapon, 1);
    guides().TryPlayGuid(GuidName::BuyNewWeapon, 3);
    Steps(40);  // the step and the circle's half a second
  }
  glm::vec2 Circle() { return CentreOf("Canvas/GuidWindow/Circle"); }
  glm::vec2 CentreOfObject(engine::Object& o) { return engine::ui::RectOf(o).ComputeScreenRect().center(); }
  void Tap(glm::vec2 at) {
    script.Tap(at);
    Play();
  }
  bool ListScrolls() { return Find<engine::ui::ScrollRect>(kList)->enabled(); }
  bool RowOn(WeaponName name) {
    return Row(name).View()->object().GetComponent<engine::ui::Button>()->interactable();
  }
  void ExpectNear(glm::vec2 got, glm::vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1.0f) << what;
    EXPECT_NEAR(got.y, want.y, 1.0f) << what;
  }
};

}  // namespace

TEST_F(AuthoredGuides, TheBuyGuideLeadsToTheMp5AndItsBuyButtonThenGivesTheMenuBack) {
  OpenMenuOn(3, 0, 60);
  EXPECT_TRUE(shop->IsOpend.Value()) << "the guide opened the shop";
  ASSERT_TRUE(guides().IsCircleShown());
  ExpectNear(Circle(), CentreOfObject(Row(WeaponName::MP5).object()), "on the MP5's row");
  EXPECT_TRUE(RowOn(WeaponName::MP5));
  EXPECT_FALSE(RowOn(WeaponName::Colt));
  EXPECT_FALSE(RowOn(WeaponName::AWP));
  EXPECT_FALSE(ButtonOn(kBattleTab));
  EXPECT_FALSE(ListScrolls());

  Tap(CentreOfObject(Row(WeaponName::MP5).object()));
  ASSERT_NE(Popup(), nullptr);
  Steps(40);
  engine::Object& buy = Popup()->object().transform().Find("Panel/BuyButton")->object();
  ExpectNear(Circle(), CentreOfObject(buy), "on the popup's buy button");
  EXPECT_FALSE(Popup()
                   ->object()
                   .transform()
                   .Find("Panel/CloseButton")
                   ->object()
                   .GetComponent<engine::ui::Button>()
                   ->interactable());

  Tap(CentreOfObject(buy));
  Steps(40);
  EXPECT_EQ(LevelOf(WeaponName::MP5), 0);
  EXPECT_EQ(Gold(), 10);
  EXPECT_EQ(save->GetSelectedWeaponName().Value(), WeaponName::MP5);
  EXPECT_TRUE(save->GetGuidStepSaveData(GuidName::BuyNewWeapon)->IsDone);
  EXPECT_TRUE(RowOn(WeaponName::Colt));
  EXPECT_TRUE(RowOn(WeaponName::AWP));
  EXPECT_TRUE(ButtonOn(kBattleTab));
  EXPECT_TRUE(ListScrolls());
  ExpectNear(Circle(), CentreOf(kBattleTab), "on to the battle tab");
  EXPECT_FALSE(save->GetGuidStepSaveData(GuidName::UpgradeWeapon)->IsDone) << "the other guide was not met";
}

TEST_F(AuthoredGuides, TheUpgradeGuidePointsAtTheUpgradeButtonUntilTheFirstUpgrade) {
  OpenMenuOn(1, 100, 0);
  EXPECT_TRUE(shop->IsOpend.Value());
  ExpectNear(Circle(), CentreOf(kButton), "on the upgrade button");
  EXPECT_FALSE(ButtonOn(kBattleTab));
  Tap(CentreOf(kButton));
  Steps(40);
  EXPECT_EQ(LevelOf(WeaponName::Colt), 1);
  EXPECT_TRUE(save->GetGuidStepSaveData(GuidName::UpgradeWeapon)->IsDone);
  EXPECT_TRUE(ButtonOn(kBattleTab));
  ExpectNear(Circle(), CentreOf(kBattleTab), "on to the battle tab");
}

// On the first level neither guide has been reached: buying and upgrading there play none of their steps.
TEST_F(AuthoredGuides, ShopActionsBeforeAGuidesLevelLeaveTheMenuAsItIs) {
  OpenMenuOn(0, 200, 60);
  EXPECT_FALSE(guides().IsCircleShown());
  overlay->OpenWeaponsUpgradeWindowCommand.Execute();
  Row(WeaponName::MP5).ClickedCommand.Execute();
  Popup()->BuyCommand.Execute();
  shop->UpgradeWeaponCommand.Execute();
  Steps(40);
  EXPECT_EQ(LevelOf(WeaponName::MP5), 1) << "bought and upgraded";
  EXPECT_FALSE(guides().IsCircleShown());
  EXPECT_TRUE(RowOn(WeaponName::Colt));
  EXPECT_TRUE(RowOn(WeaponName::AWP));
  EXPECT_TRUE(ButtonOn(kBattleTab));
  EXPECT_FALSE(save->GetGuidStepSaveData(GuidName::UpgradeWeapon)->IsDone);
  EXPECT_EQ(save->GetGuidStepSaveData(GuidName::BuyNewWeapon)->StepId, 0);
}

// The buy guide's handlers called with no popup open: the circle's anchor stays, nothing else is touched,
// and the rows are still given back.
TEST_F(AuthoredGuides, TheBuyHandlersWithoutAPopupLeaveTheAnchorAndGiveTheRowsBack) {
  OpenMenuOn(0, 0, 0);
  auto& handler = *Find<game::BuyNewWeaponGuidActionsHandler>("Services/GuidFeature");
  game::GuidElements group;
  handler.SetBuyWeaponButton5Circle(group);
  EXPECT_EQ(group.CircleSettings.LockToUiElement.Get(), nullptr);
  Row(WeaponName::AWP).SetInteractableButton.Execute(false);
  handler.SetInteractablesWeaponsButtonsToTrue(group);
  EXPECT_TRUE(RowOn(WeaponName::AWP));
}

// A circle keeping on its row every frame costs the frame no allocation: twenty frames with it cost what
// twenty frames without it do.
TEST_F(AuthoredGuides, KeepingTheCircleOnItsAnchorAllocatesNothing) {
  OpenMenuOn(3, 0, 60);
  ASSERT_TRUE(guides().IsCircleShown());
  Steps(60);  // past the click sound's life
  test::AllocationScope tracking;
  Steps(20);
  const uint64_t withCircle = tracking.count();
  guides().HideCircle();
  Steps(2);
  test::AllocationScope hidden;
  Steps(20);
  EXPECT_EQ(withCircle, hidden.count());
}
