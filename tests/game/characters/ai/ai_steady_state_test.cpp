// The graphs' ticks allocate nothing while their branches hold: a player aiming (the mouse variant, fire
// not held) and an enemy in its wait in cover, each tick counted from the end of the phase before the
// graphs to the end of theirs.
#include <gtest/gtest.h>

#include "engine/core/hooks.h"
#include "tests/engine/rx/alloc_probe.h"
#include "tests/game/characters/ai/ai_fixture.h"

namespace {

struct AiSteadyState : test::AiFixture {
  test::FakePlayer player{j, route, /*mobile=*/false};
  test::FakeEnemy enemy{j, route};
};

TEST_F(AiSteadyState, AnAimingPlayerAndAWaitingEnemyAllocateNothingInTheirTicks) {
  enemy.enemies.EnemiesGoToAimDelay = {100, 100};
  ASSERT_TRUE(player.owner->StartGraph());
  ASSERT_TRUE(enemy.owner->StartGraph());
  StepUntil([&] { return player.state.CurrentStateType() == game::CharacterStateType::InCover; });
  Step();
  player.input.AimPressDownEvent().Invoke();
  for (int i = 0; i < 8; ++i) Step();  // the first-shot delay over, the aim held
  ASSERT_EQ(player.state.CurrentStateType(), game::CharacterStateType::Aim);
  ASSERT_EQ(enemy.state.CurrentStateType(), game::CharacterStateType::InCover);

  uint64_t before = 0, inGraphs = 0;
  int ticks = 0;
  loop.hooks().Add(engine::Phase::Navigation, [&] { before = test::AllocationCount(); });
  loop.hooks().Add(engine::Phase::Graphs, [&] {
    inGraphs += test::AllocationCount() - before;
    ++ticks;
  });
  for (int i = 0; i < 8; ++i) loop.Step(kDt);
  EXPECT_EQ(ticks, 8);
  EXPECT_EQ(inGraphs, 0u);
  EXPECT_EQ(player.state.CurrentStateType(), game::CharacterStateType::Aim);
}

}  // namespace
