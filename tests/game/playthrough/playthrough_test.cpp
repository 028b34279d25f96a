// Whole levels played headless through the touches a player makes (see playthrough_driver.h), from the
// main menu's play button to the level's end.
#include <gtest/gtest.h>

#include "tests/game/flow/level_play.h"
#include "tests/game/playthrough/playthrough_driver.h"

namespace {

using game::GameState;

struct Playthrough : test::LevelPlay {
  static constexpr int kMaxFrames = 120 * 30;  // two minutes of play

  std::unique_ptr<test::PlaythroughDriver> driver;

  // The authored game up to the main menu of the first level, then a tap on its play button.
  void ToPlay() {
    Boot();
    driver = std::make_unique<test::PlaythroughDriver>(*loop, *root, kDt);
    ASSERT_TRUE(driver->Tap("Canvas/MainMenuWindow/PlayButton"));
    ASSERT_TRUE(driver->WaitForState(GameState::StartLevel, 2));
  }
};

}  // namespace

TEST_F(Playthrough, TheFirstLevelIsWonBySteppingOutAndAimingAtEachEnemy) {
  ToPlay();
  ASSERT_TRUE(driver->FightUntil(GameState::WonLevel, true, kMaxFrames));
  EXPECT_EQ(Level().CurrentWave, static_cast<int>(Level().EnemiesWavies.size()));
  for (game::EnemyFacade* enemy : Enemies()) {
    if (enemy) EXPECT_TRUE(enemy->StatsSystem->IsKilled());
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
