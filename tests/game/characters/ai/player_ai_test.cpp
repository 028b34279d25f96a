// The authored player graph on a fake player: the cycle of cover, aim, shots, back to cover and reload,
// frame by frame, and what a death and a revive do to it.
#include <gtest/gtest.h>

#include "tests/game/characters/ai/ai_fixture.h"

namespace {

using game::CharacterStateType;
using test::Journal;

struct PlayerAi : test::AiFixture {
  test::FakePlayer player{j, route};
  CharacterStateType State() const { return player.state.CurrentStateType(); }

  // From the start to waiting in cover at the first point.
  void ToCover() {
    ASSERT_TRUE(player.owner->StartGraph());
    EXPECT_EQ(Step(), (Journal{"1 crosshair off", "1 area off", "1 run"}));
    EXPECT_EQ(player.LiveCamera(), "CM Main");
    EXPECT_EQ(Step(), (Journal{"2 stop running", "2 cover"}));
    EXPECT_EQ(State(), CharacterStateType::InCover);
    EXPECT_EQ(Step(), (Journal{"3 crosshair on", "3 area on"}));
  }
};

}  // namespace

TEST_F(PlayerAi, RunsToCoverAimsOnThePressShootsDryGoesBackReloadsOnTheEventAndWaitsAgain) {
  ToCover();
  EXPECT_EQ(Step(), Journal{}) << "in cover it waits for the aim press";
  player.input.AimPressDownEvent().Invoke();
  EXPECT_EQ(State(), CharacterStateType::Aim);
  EXPECT_EQ(Step(), (Journal{"5 area off", "5 step out", "5 aim raised"}));
  EXPECT_EQ(player.LiveCamera(), "CM Aim Left");
  // No shot within 0.5 s of the aim: the touch player fires by itself from then on, every frame the
  // weapon allows it, until the magazine of 3 is dry.
  for (int frame = 6; frame <= 9; ++frame) EXPECT_EQ(Step(), Journal{}) << "frame " << frame;
  EXPECT_EQ(Step(), Journal{"10 shot"});
  EXPECT_EQ(Step(), Journal{"11 shot"});
  EXPECT_EQ(Step(), Journal{"12 shot"});
  EXPECT_EQ(Step(), Journal{});
  EXPECT_EQ(State(), CharacterStateType::BackToCover) << "dry";
  EXPECT_EQ(Step(), (Journal{"14 aim lowered", "14 step in", "14 cover"}));
  EXPECT_EQ(Step(), (Journal{"15 crosshair on", "15 area on"}));
  EXPECT_EQ(State(), CharacterStateType::Reload) << "an empty weapon in cover reloads";
  EXPECT_EQ(Step(), (Journal{"16 reload sound", "16 reload bar"}));
  EXPECT_EQ(Step(), Journal{}) << "the reload lasts until the animation's event";
  // The reload animation's event: the weapon refilled, then the event.
  player.weapon.Reload();
  player.weapons->reloadDone.Invoke();
  EXPECT_EQ(State(), CharacterStateType::InCover);
  EXPECT_EQ(Step(), (Journal{"18 crosshair on", "18 area on"}));
  EXPECT_EQ(Step(), Journal{});
  EXPECT_EQ(player.weapons->reloadDone.count(), 0) << "the reload listens only while it runs";
  EXPECT_EQ(player.input.AimPressDownEvent().count(), 1) << "in cover again, the aim press is heard";
}

TEST_F(PlayerAi, AReleaseStepsBackAndEventsOutsideTheirStateChangeNothing) {
  ToCover();
  player.input.AimPressUpEvent().Invoke();  // a release in cover
  player.weapons->reloadDone.Invoke();      // a reload event outside the reload
  EXPECT_EQ(Step(), Journal{});
  EXPECT_EQ(State(), CharacterStateType::InCover);
  player.input.AimPressDownEvent().Invoke();
  Step();
  player.input.AimPressDownEvent().Invoke();  // a press while aiming
  EXPECT_EQ(State(), CharacterStateType::Aim);
  player.input.AimPressUpEvent().Invoke();
  EXPECT_EQ(State(), CharacterStateType::BackToCover);
  EXPECT_EQ(Step(), (Journal{"6 aim lowered", "6 step in", "6 cover"}));
  EXPECT_EQ(Step(), (Journal{"7 crosshair on", "7 area on"}));
  EXPECT_EQ(State(), CharacterStateType::InCover) << "with ammunition left it waits in cover";
}

// A tap whose press and release arrive in the same frame: the release comes before the aim branch listens
// for it, so the player stays stepped out until the weapon is dry.
TEST_F(PlayerAi, ATapWithinOneFrameLeavesThePlayerSteppedOutUntilTheWeaponIsDry) {
  ToCover();
  player.input.AimPressDownEvent().Invoke();
  player.input.AimPressUpEvent().Invoke();
  StepUntil([&] { return State() != CharacterStateType::Aim; });
  EXPECT_EQ(player.weapon.ammo(), 0);
  EXPECT_EQ(State(), CharacterStateType::BackToCover);
}

TEST_F(PlayerAi, TheMouseVariantFiresOnlyWhileTheButtonIsHeldAndNotForAHoldFromBeforeTheAim) {
  test::FakePlayer desktop(j, route, false);
  ASSERT_TRUE(desktop.owner->StartGraph());
  StepUntil([&] { return desktop.state.CurrentStateType() == CharacterStateType::InCover; });
  Step();
  desktop.input.SetIsAttacking(true);  // held before the aim
  desktop.input.AimPressDownEvent().Invoke();
  Journal aiming;
  for (int i = 0; i < 8; ++i)
    for (std::string& line : Step()) aiming.push_back(line);
  EXPECT_EQ(desktop.weapon.ammo(), 3) << "the shoot task cleared the old hold";
  desktop.input.SetIsAttacking(true);  // pressed again while aiming
  Step();
  EXPECT_EQ(desktop.weapon.ammo(), 2);
}

TEST_F(PlayerAi, ADeathStopsEachRunningTaskOnceAndARevivePicksUpTheBranchOfItsState) {
  ASSERT_TRUE(player.owner->StartGraph());
  player.movement.arriveAfter = 100;
  Step();
  player.owner->StopGraph();  // killed while running to cover
  EXPECT_EQ(j.lines.back(), "1 stop running");
  EXPECT_EQ(Step(), Journal{});
  ASSERT_TRUE(player.owner->StartGraph());  // revived: the state is still MoveToCover
  EXPECT_EQ(Step(), (Journal{"3 crosshair off", "3 area off", "3 run"}));

  player.movement.arriveAfter = 1;
  StepUntil([&] { return State() == CharacterStateType::InCover; });
  Step();
  player.input.AimPressDownEvent().Invoke();
  Step();
  EXPECT_EQ(player.input.AimPressUpEvent().count(), 1);
  const size_t before = j.lines.size();
  player.owner->StopGraph();  // killed while aiming
  EXPECT_EQ(j.lines.size(), before) << "the aim's tasks stop without a sound";
  EXPECT_EQ(player.input.AimPressUpEvent().count(), 0);
  EXPECT_EQ(player.input.AimPressDownEvent().count(), 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Step(), Journal{});
  EXPECT_EQ(player.weapon.ammo(), 3) << "a dead player does not shoot";
  ASSERT_TRUE(player.owner->StartGraph());
  const int frame = static_cast<int>(loop.time().frameCount) + 1;
  EXPECT_EQ(Step(), (Journal{fmt::format("{} area off", frame), fmt::format("{} step out", frame),
                             fmt::format("{} aim raised", frame)}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Step(), Journal{}) << "the revived aim waits its first 0.5 s again";
  EXPECT_EQ(Step().size(), 1u);
}

// The first-shot delay belongs to its run: stepping out again while the last run's delay is still
// counting starts a full 0.5 s of its own.
TEST_F(PlayerAi, AQuickSecondAimWaitsItsOwnFullFirstShotDelay) {
  ToCover();
  Step();
  player.input.AimPressDownEvent().Invoke();
  EXPECT_EQ(Step().size(), 3u);  // frame 5: the first run begins
  player.input.AimPressUpEvent().Invoke();
  EXPECT_EQ(Step().size(), 3u);  // frame 6: back to cover
  EXPECT_EQ(Step().size(), 2u);  // frame 7: in cover
  player.input.AimPressDownEvent().Invoke();
  EXPECT_EQ(Step(), (Journal{"8 area off", "8 step out", "8 aim raised"}));
  for (int frame = 9; frame <= 12; ++frame) EXPECT_EQ(Step(), Journal{}) << "frame " << frame;
  EXPECT_EQ(Step(), Journal{"13 shot"});
}
