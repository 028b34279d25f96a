// Whole levels played headless through the touches a player makes (see playthrough_driver.h), from the
// main menu's play button to the level's end, and the game's whole cycle through its windows and shop.
#include <gtest/gtest.h>

#include "game/data/save/save_data_json.h"
#include "game/services/save_feature.h"
#include "game/ui/shop/weapon_item_view_model.h"
#include "game/ui/shop/weapons_container_view_model.h"
#include "tests/game/characters/weapon_in_hand.h"
#include "tests/game/flow/level_play.h"
#include "tests/game/playthrough/playthrough_driver.h"
#include "tests/game/playthrough/screen_paths.h"
#include "tests/game/services/save_records.h"

namespace {

using game::GameState;

struct Playthrough : test::LevelPlay {
  static constexpr int kMaxFrames = 120 * 30;  // two minutes of play

  std::unique_ptr<test::PlaythroughDriver> driver;

  // The authored game up to the main menu of the first level, then a tap on its play button.
  void ToPlay() {
    Boot();
    driver = std::make_unique<test::PlaythroughDriver>(*loop, *root, kDt);
    ASSERT_TRUE(driver->Tap(test::screen::kPlay));
    ASSERT_TRUE(driver->WaitForState(GameState::StartLevel, 2));
  }

  // The windows and the shop, for the whole cycle.
  static constexpr int kMaxWait = 20 * 30;  // a level's load, a window's tween, an advertisement
  game::SaveFeature& save() { return root->container().Resolve<game::SaveFeature>(); }
  int Money(game::MoneyType type) { return save().GetMoneySaveData(type)->Value.Value(); }
  int LevelOf(game::WeaponName name) {
    auto bought = save().GetBoughWeapon(name);
    return bought ? bought->UpgradeLevel.Value() : -1;
  }
  int CurrentLevel() { return save().GetLevelSaveData().CurrentLevel.Value(); }
  bool Shows(const char* path) { return driver->Shown(path) != nullptr; }
  bool TapWhenShown(const char* path) { return driver->TapWhenShown(path, kMaxWait); }
  bool TapRow(game::WeaponName name) { return driver->TapRow(name); }
  void LiftFinger() { driver->LiftFinger(); }
  // Stays out of cover without aiming until shot down, a fifth of its health left (as above).
  bool LoseByStayingOut() {
    Player().StatsSystem->Stats().SetStatValue(game::CharacterStatType::CurrentHp, 60);
    const bool lost = driver->FightUntil(GameState::LoseLevel, false, kMaxFrames);
    LiftFinger();
    return lost;
  }
};

}  // namespace

TEST_F(Playthrough, TheFirstLevelIsWonBySteppingOutAndAimingAtEachEnemy) {
  ToPlay();
  ASSERT_TRUE(driver->FightUntil(GameState::WonLevel, true, kMaxFrames));
  EXPECT_EQ(Level().CurrentWave, static_cast<int>(Level().EnemiesWavies.size()));
  for (game::EnemyFacade* enemy : Enemies()) {
    if (enemy) {
      EXPECT_TRUE(enemy->StatsSystem->IsKilled());
    }
  }
  EXPECT_FALSE(Player().StatsSystem->IsKilled());
  Step();
  EXPECT_TRUE(Player().PlayerInput->IsInputLocked()) << "the won level locks the player's input";
}

TEST_F(Playthrough, APlayerWhoStaysSteppedOutWithoutAimingIsShotDown) {
  ToPlay();
  // A fifth of its health left: the enemies' bursts (about 2 hp a second on a player in the open) finish
  // it in half a minute instead of three.
  Player().StatsSystem->Stats().SetStatValue(game::CharacterStatType::CurrentHp, 60);
  ASSERT_TRUE(driver->FightUntil(GameState::LoseLevel, false, kMaxFrames));
  EXPECT_TRUE(Player().StatsSystem->IsKilled());
  EXPECT_TRUE(driver->hand().holding()) << "it never stepped back into cover";
}

// A tap on the aim area whose press and release fall in one frame: the release comes before the aim's
// branch listens for it, so the player stays stepped out; the end of a later touch brings it back.
TEST_F(Playthrough, AQuickTapLeavesThePlayerSteppedOutUntilALaterTouchEnds) {
  ToPlay();
  ASSERT_TRUE(driver->StepUntil([&] { return PlayerState() == game::CharacterStateType::InCover; }, 300));
  Step();
  engine::Object* area = driver->Shown(test::TouchHand::kAimArea);
  ASSERT_NE(area, nullptr);
  driver->pointer().TapInOneFrame(engine::ui::RectOf(*area).ComputeScreenRect().center());
  Step(60);
  EXPECT_EQ(PlayerState(), game::CharacterStateType::Aim);
  driver->pointer().Tap({640, 360});
  Step(2);
  EXPECT_NE(PlayerState(), game::CharacterStateType::Aim);
}

// Main menu, the first level won, its reward, the shop (the upgrade guide's upgrade, the MP5 bought and
// upgraded), the second level lost, revived after an advertisement, lost again, and restarted. The record
// holds enough gold for the MP5 (50); the cash pays the Colt's first upgrade (100) and, with the first
// level's reward (150), the MP5's (150).
TEST_F(Playthrough, TheWholeCycleThroughTheWindowsAndTheShop) {
  using namespace test::screen;
  using game::MoneyType;
  using game::WeaponName;
  auto record = test::StartingRecord();
  record->PlayerSaveData.MoneySaveDataList = {test::Money(MoneyType::Cash, 100),
                                              test::Money(MoneyType::Gold, 60)};
  dir.Put("Saves.json", game::ToJson(*record).dump());

  // The first level, won by stepping out and aiming at each enemy; its reward claimed once.
  ToPlay();
  ASSERT_EQ(Money(MoneyType::Gold), 60);
  ASSERT_TRUE(driver->FightUntil(GameState::WonLevel, true, kMaxFrames));
  LiftFinger();
  ASSERT_TRUE(TapWhenShown(kClaim));
  EXPECT_EQ(Money(MoneyType::Cash), 250);
  EXPECT_EQ(Money(MoneyType::Gold), 75);
  EXPECT_EQ(CurrentLevel(), 1);

  // The second level's menu: the upgrade guide points at the upgrade button, the battle tab off until then.
  ASSERT_TRUE(driver->WaitForState(GameState::PreStartLevel, kMaxWait));
  ASSERT_TRUE(driver->StepUntil([&] { return Shows(kGuide); }, kMaxWait));
  Step(30);  // the circle's half a second
  ASSERT_TRUE(TapWhenShown(kUpgrade));
  EXPECT_EQ(LevelOf(WeaponName::Colt), 1);
  EXPECT_EQ(Money(MoneyType::Cash), 150);

  // The MP5 bought through its popup and upgraded with the rest of the cash.
  Step(30);
  ASSERT_TRUE(TapRow(WeaponName::MP5));
  ASSERT_TRUE(TapWhenShown(kBuy));
  EXPECT_EQ(LevelOf(WeaponName::MP5), 0);
  EXPECT_EQ(Money(MoneyType::Gold), 25);
  EXPECT_EQ(save().GetSelectedWeaponName().Value(), WeaponName::MP5);
  ASSERT_TRUE(TapWhenShown(kUpgrade));
  EXPECT_EQ(LevelOf(WeaponName::MP5), 1);
  EXPECT_EQ(Money(MoneyType::Cash), 0);

  // To battle, the MP5 in hand.
  ASSERT_TRUE(TapWhenShown(kBattleTab));
  ASSERT_TRUE(TapWhenShown(kPlay));
  ASSERT_TRUE(driver->WaitForState(GameState::StartLevel, 2));
  Step();
  const game::WeaponConfig* inHand = test::WeaponInHand(Player());
  ASSERT_NE(inHand, nullptr);
  EXPECT_EQ(inHand->Name, WeaponName::MP5);

  // Lost, and revived after the advertisement: the same player at full health, the HUD back, play on.
  game::PlayerCharacterFacade* player = &Player();
  ASSERT_TRUE(LoseByStayingOut());
  ASSERT_TRUE(TapWhenShown(kRevive));
  ASSERT_TRUE(driver->StepUntil([&] { return !Shows(kLost); }, kMaxWait));
  EXPECT_EQ(&Player(), player);
  EXPECT_FALSE(Player().StatsSystem->IsKilled());
  const game::CharacterStats& stats = Player().StatsSystem->Stats();
  EXPECT_GT(stats.GetStatValue(game::CharacterStatType::CurrentHp),
            stats.GetStatValue(game::CharacterStatType::MaxHp) / 2)
      << "back at full health (less a hit in the frame since)";
  EXPECT_TRUE(Shows("Canvas/HudWindow"));
  EXPECT_EQ(driver->State(), GameState::RunLevel);

  // Lost again: the window opens again, and its restart loads the same level behind the menu.
  ASSERT_TRUE(LoseByStayingOut());
  ASSERT_TRUE(TapWhenShown(kRestart));
  ASSERT_TRUE(driver->WaitForState(GameState::PreStartLevel, kMaxWait));
  EXPECT_EQ(CurrentLevel(), 1);
  EXPECT_TRUE(driver->StepUntil([&] { return Shows(kBattleTab); }, kMaxWait));
  EXPECT_EQ(Money(MoneyType::Cash), 0) << "a lost level pays nothing";
}
