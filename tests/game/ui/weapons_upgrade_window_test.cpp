// The weapon shop's upgrade window over the authored weapons: what it shows for the selected weapon's
// level, and how an upgrade is paid, granted by a reward, saved and sounded.
#include <gtest/gtest.h>

#include "game/data/configs/all_weapons_config.h"
#include "game/data/configs/weapons_ui_config.h"
#include "game/services/sdk_feature.h"
#include "game/ui/shop/weapon_stat_view_model.h"
#include "game/ui/ui_colors.h"
#include "tests/game/ui/shop_fixture.h"

namespace {

using game::WeaponName;

constexpr const char* kDamage = "Canvas/WeaponsUpgradeWindow/UpgradePanel/Stats/Damage";
constexpr const char* kFireRate = "Canvas/WeaponsUpgradeWindow/UpgradePanel/Stats/FireRate";
constexpr const char* kRewardIcon = "Canvas/WeaponsUpgradeWindow/UpgradePanel/UpgradeButton/RewardIcon";
constexpr const char* kMax = "Canvas/WeaponsUpgradeWindow/UpgradePanel/UpgradeButton/Max";

struct Upgrade : test::ShopFixture {
  const engine::Color kWarning{0.9f, 0.25f, 0.2f, 1.0f};  // the authored DontHaveMoneyToBuyTextColor
  void Press() { shop->UpgradeWeaponCommand.Execute(); }
  // The platform reports the advertisement watched.
  void Reward() { Resolve<game::SdkFeature>().GetReward(0); }
  std::string At(const char* row, const char* part) { return TextAt((std::string(row) + part).c_str()); }
};

// The Colt at a saved level, as the window shows it.
struct LevelCase {
  const char* name;
  int level;
  const char* levelText;
  int marks;
  const char* price;       // "" at the last level, where it is hidden
  const char* damage;      // the current level's value
  const char* nextDamage;  // "" where the max caption stands instead
  const char* fireRate;    // 18 / seconds between shots, rounded
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }
struct UpgradeLevels : Upgrade, ::testing::WithParamInterface<LevelCase> {};

}  // namespace

TEST_P(UpgradeLevels, ShowLevelMarksPriceAndNextValues) {
  const LevelCase& c = GetParam();
  OpenShop(test::ShopRecord(1000, 0, {{WeaponName::Colt, c.level}}));
  EXPECT_EQ(TextAt("Canvas/WeaponsUpgradeWindow/UpgradePanel/Level"), c.levelText);
  EXPECT_EQ(TextAt("Canvas/WeaponsUpgradeWindow/UpgradePanel/Name"), "Colt");
  EXPECT_EQ(ActiveMarks(), c.marks);
  EXPECT_EQ(At(kDamage, "/Value"), c.damage);
  EXPECT_EQ(At(kFireRate, "/Value"), c.fireRate);
  const bool isMax = *c.price == '\0';
  EXPECT_EQ(ButtonOn(kButton), !isMax);
  EXPECT_EQ(Shown(kMax), isMax);
  EXPECT_EQ(Shown(kPrice), !isMax);
  EXPECT_EQ(Shown(std::string(kButton) + "/Caption"), !isMax);
  EXPECT_EQ(Shown(std::string(kButton) + "/Arrow"), !isMax);
  EXPECT_EQ(Shown(std::string(kButton) + "/Money"), !isMax);
  EXPECT_FALSE(Shown(kRewardIcon));
  for (const char* row : {kDamage, kFireRate}) {
    EXPECT_EQ(Shown(std::string(row) + "/Max"), isMax) << row;
    EXPECT_EQ(Shown(std::string(row) + "/Next"), !isMax) << row;
  }
  if (!isMax) {
    EXPECT_EQ(TextAt(kPrice), c.price);
    EXPECT_EQ(At(kDamage, "/Next"), c.nextDamage) << "the next level's value itself";
  }
  // The bar against the configured maximum (210 damage).
  EXPECT_FLOAT_EQ(Find<engine::ui::Image>((std::string(kDamage) + "/Bar/Fill").c_str())->fillAmount(),
                  std::stof(c.damage) / 210.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, UpgradeLevels,
                         ::testing::Values(LevelCase{"AtTheFirstLevelNoMarkAndTheNextLevelsPrice", 0,
                                                     "Level 1", 0, "100", "20", "+23", "51"},
                                           LevelCase{"OneBelowTheLastThreeMarks", 3, "Level 4", 3, "500",
                                                     "30", "+35", "61"},
                                           LevelCase{"AtTheLastLevelMaxCaptionsAndTheButtonOff", 4, "Level 5",
                                                     4, "", "35", "", "64"}),
                         [](const auto& info) { return std::string(info.param.name); });

// How a press is paid for: exact cash pays it, one short asks for an advertisement, whose reward is free.
TEST_F(Upgrade, ExactCashPaysAndOneShortAsksForARewardThatCostsNothing) {
  OpenShop(test::ShopRecord(100, 0, {{WeaponName::Colt, 0}}));
  EXPECT_EQ(ColourOf(kPrice), game::kNormalTextColor);
  EXPECT_FALSE(Shown(kRewardIcon));
  const int savesBefore = saves;
  Press();
  EXPECT_EQ(Cash(), 0);
  EXPECT_EQ(LevelOf(WeaponName::Colt), 1);
  EXPECT_EQ(saves, savesBefore + 1) << "saved once";
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"ui_upgrade_weapon"}) << "one sound";

  // Level 1 costs 200; one short of it.
  save->GetMoneySaveData(game::MoneyType::Cash)->Value.SetValue(199);
  EXPECT_EQ(ColourOf(kPrice), kWarning);
  EXPECT_TRUE(Shown(kRewardIcon));
  Press();
  EXPECT_EQ(LevelOf(WeaponName::Colt), 1) << "only an advertisement is asked for";
  EXPECT_EQ(Cash(), 199);
  EXPECT_TRUE(NewSounds().empty());
  Reward();
  EXPECT_EQ(LevelOf(WeaponName::Colt), 2);
  EXPECT_EQ(Cash(), 199) << "the reward costs nothing";
  EXPECT_EQ(NewSounds(), std::vector<std::string>{"ui_upgrade_weapon"});
  Reward();
  EXPECT_EQ(LevelOf(WeaponName::Colt), 2) << "a repeated report pays nothing more";
}

TEST_F(Upgrade, ARewardGoesToTheWeaponSelectedWhenItWasAskedFor) {
  OpenShop(test::ShopRecord(0, 0, {{WeaponName::Colt, 0}, {WeaponName::MP5, 0}}));
  Press();  // for the Colt
  save->GetSelectedWeaponName().SetValue(WeaponName::MP5);
  Reward();
  EXPECT_EQ(LevelOf(WeaponName::Colt), 1);
  EXPECT_EQ(LevelOf(WeaponName::MP5), 0);
  EXPECT_EQ(TextAt("Canvas/WeaponsUpgradeWindow/UpgradePanel/Name"), "MP5") << "the window shows the MP5";
}

TEST_F(Upgrade, ARewardReportedAfterTheShopClosedOrOnceTheWeaponIsAtItsLastLevelDoesNothing) {
  OpenShop(test::ShopRecord(0, 0, {{WeaponName::Colt, 3}}));
  Press();
  shop->Close();  // the level started meanwhile
  Reward();
  EXPECT_EQ(LevelOf(WeaponName::Colt), 3);

  shop->Open();
  Press();
  // Paid up to the last level while the advertisement ran.
  save->GetMoneySaveData(game::MoneyType::Cash)->Value.SetValue(500);
  Press();
  ASSERT_EQ(LevelOf(WeaponName::Colt), 4);
  const int savesBefore = saves;
  NewSounds();
  Reward();
  Reward();
  EXPECT_EQ(LevelOf(WeaponName::Colt), 4) << "no read past the last level's stats";
  EXPECT_EQ(saves, savesBefore);
  EXPECT_TRUE(NewSounds().empty());
  // And a press at the last level neither pays nor asks for anything.
  Press();
  EXPECT_EQ(Cash(), 0);
  EXPECT_FALSE(Resolve<game::SdkFeature>().hasPendingReward());
}

// One weapon short of cash, then one at its last level, then one that can be paid: the price and the reward
// icon follow, whatever the earlier weapons left on them.
TEST_F(Upgrade, NoWidgetKeepsTheLookOfAnEarlierWeapon) {
  OpenShop(test::ShopRecord(150, 0, {{WeaponName::Deagle, 0}, {WeaponName::Colt, 4}, {WeaponName::MP5, 0}}));
  ASSERT_EQ(ColourOf(kPrice), kWarning);  // the Deagle's 200
  ASSERT_TRUE(Shown(kRewardIcon));
  save->GetSelectedWeaponName().SetValue(WeaponName::Colt);
  EXPECT_FALSE(Shown(kRewardIcon));
  EXPECT_FALSE(Shown(kPrice));
  save->GetSelectedWeaponName().SetValue(WeaponName::MP5);  // 150: paid exactly
  EXPECT_TRUE(Shown(kPrice));
  EXPECT_EQ(ColourOf(kPrice), game::kNormalTextColor);
  EXPECT_FALSE(Shown(kRewardIcon));
  EXPECT_TRUE(ButtonOn(kButton));
}

TEST_F(Upgrade, AWeaponSelectedWhileTheShopIsClosedShowsWhenItOpens) {
  OpenShop(test::ShopRecord(0, 0, {{WeaponName::Colt, 0}, {WeaponName::AWP, 2}}));
  overlay->OpenMainMenuWindowCommand.Execute();
  save->GetSelectedWeaponName().SetValue(WeaponName::AWP);
  overlay->OpenWeaponsUpgradeWindowCommand.Execute();
  EXPECT_EQ(TextAt("Canvas/WeaponsUpgradeWindow/UpgradePanel/Level"), "Level 3");
  EXPECT_EQ(Find<engine::ui::Image>("Canvas/WeaponsUpgradeWindow/UpgradePanel/WeaponImage")->sprite(),
            "sprites/icon_awp.png");
}

// A configured maximum of 0 (damage as stored, or no wait between shots) leaves the bar empty, never NaN.
TEST_F(Upgrade, AStatWhoseMaximumIsZeroFillsNoBar) {
  OpenShop(test::ShopRecord(0, 0, {{WeaponName::Colt, 0}, {WeaponName::MP5, 0}}));
  auto& max = Resolve<game::AllWeaponsConfig>().MaxStatsForCompere;
  max.SetStatValue(game::WeaponStatType::Damage, 0);
  max.SetStatValue(game::WeaponStatType::FireRate, 0);
  shop->UpdateUi();
  save->GetSelectedWeaponName().SetValue(WeaponName::MP5);  // new values, drawn against the new maximum
  for (const char* row : {kDamage, kFireRate}) {
    const float fill = Find<engine::ui::Image>((std::string(row) + "/Bar/Fill").c_str())->fillAmount();
    EXPECT_EQ(fill, 0.0f) << row;
  }
  EXPECT_NE(At(kDamage, "/Value"), "0") << "the value itself still shows";
}
