// The authored enemy graph on a fake enemy: the random wait in cover, the burst, back to cover, the reload.
#include <ostream>

#include <gtest/gtest.h>

#include "tests/case_name.h"
#include "tests/game/characters/ai/ai_fixture.h"

namespace {

using game::CharacterStateType;
using test::Journal;

struct EnemyAi : test::AiFixture {
  test::FakeEnemy enemy{j, route};
  CharacterStateType State() const { return enemy.state.CurrentStateType(); }
};

}  // namespace

TEST_F(EnemyAi, RunsToCoverWaitsStepsOutFiresABurstAndGoesBackThenReloadsWhenEmpty) {
  enemy.enemies.EnemiesGoToAimDelay = {0.25f, 0.25f};
  enemy.enemies.MinShootsPerShootAction = 2;  // a magazine of 3: the burst is 2
  ASSERT_TRUE(enemy.owner->StartGraph());
  EXPECT_EQ(Step(), Journal{"1 run"});
  EXPECT_EQ(Step(), (Journal{"2 stop running", "2 cover"}));
  EXPECT_EQ(Step(), Journal{}) << "the wait of 0.25 s begins";
  EXPECT_EQ(Step(), Journal{});
  EXPECT_EQ(Step(), Journal{});
  EXPECT_EQ(State(), CharacterStateType::InCover);
  EXPECT_EQ(Step(), Journal{}) << "the update that finds the wait over ends it";
  EXPECT_EQ(State(), CharacterStateType::Aim);
  EXPECT_EQ(Step(), (Journal{"7 step out", "7 aim raised"}));
  const int aimsBefore = enemy.weapons->aimTargets;
  for (int frame = 8; frame <= 11; ++frame) EXPECT_EQ(Step(), Journal{}) << "frame " << frame;
  EXPECT_EQ(enemy.weapons->aimTargets - aimsBefore, 4) << "the aim follows the player every frame";
  EXPECT_EQ(Step(), Journal{"12 shot"});
  EXPECT_EQ(Step(), Journal{"13 shot"});
  EXPECT_EQ(State(), CharacterStateType::BackToCover) << "the burst's end";
  EXPECT_EQ(Step(), (Journal{"14 aim lowered", "14 step in", "14 cover"}));
  EXPECT_EQ(enemy.weapon.ammo(), 1);

  // The next burst runs the weapon dry after one shot; in cover it reloads until the event.
  StepUntil([&] { return enemy.weapon.ammo() == 0; });
  StepUntil([&] { return State() == CharacterStateType::Reload; });
  Journal reload = Step();
  ASSERT_EQ(reload.size(), 1u);
  EXPECT_TRUE(reload[0].ends_with(" reload sound"));
  enemy.weapon.Reload();
  enemy.weapons->reloadDone.Invoke();
  EXPECT_EQ(State(), CharacterStateType::InCover);
}

namespace {

struct BurstCase {
  const char* name;
  int minShots;    // MinShootsPerShootAction
  float magazine;  // the MaxAmmo stat: R is it rounded, halves to even
  float ammo;      // the weapon's CurrentAmmo when the burst begins
  int shots;       // fired before the burst is over
  bool dry;        // over because the weapon ran dry, not because the count ran out
};
void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.name; }
struct EnemyBurst : EnemyAi, ::testing::WithParamInterface<BurstCase> {};

}  // namespace

TEST_P(EnemyBurst, FiresItsDrawnCountOrUntilDryThenGoesBackToCover) {
  const BurstCase& c = GetParam();
  enemy.enemies.EnemiesGoToAimDelay = {0, 0};
  enemy.enemies.MinShootsPerShootAction = c.minShots;
  enemy.weapon.Stats().SetStatValue(game::WeaponStatType::MaxAmmo, c.magazine);
  enemy.weapon.SetAmmo(c.ammo);
  ASSERT_TRUE(enemy.owner->StartGraph());
  StepUntil([&] { return State() == CharacterStateType::Aim; });
  int shots = 0;
  bool dried = false;
  for (int i = 0; i < 40 && State() == CharacterStateType::Aim; ++i) {
    for (const std::string& line : Step()) shots += line.ends_with(" shot");
    dried = dried || enemy.weapon.ammo() == 0;
  }
  EXPECT_EQ(shots, c.shots);
  EXPECT_EQ(dried, c.dry);
  EXPECT_EQ(State(), CharacterStateType::BackToCover);
  Step();
  EXPECT_EQ(State(), CharacterStateType::InCover);
}

INSTANTIATE_TEST_SUITE_P(
    Bursts, EnemyBurst,
    ::testing::Values(BurstCase{"a draw of 0 still fires once", 0, 1, 5, 1, false},
                      BurstCase{"an empty range gives the minimum", 3, 2, 10, 3, false},
                      BurstCase{"at most one shot less than the magazine", 4, 5, 5, 4, false},
                      BurstCase{"running dry mid-burst ends it early", 4, 5, 2, 2, true}),
    [](const ::testing::TestParamInfo<BurstCase>& info) { return test::CaseName(info.param.name); });

TEST_F(EnemyAi, AWaitOfZeroEndsInItsFirstUpdate) {
  enemy.enemies.EnemiesGoToAimDelay = {0, 0};
  ASSERT_TRUE(enemy.owner->StartGraph());
  StepUntil([&] { return State() == CharacterStateType::InCover; });
  EXPECT_EQ(Step(), Journal{}) << "the wait begins";
  EXPECT_EQ(State(), CharacterStateType::InCover);
  EXPECT_EQ(Step(), Journal{}) << "its first update ends it and the state turns to aim";
  EXPECT_EQ(State(), CharacterStateType::Aim);
}

TEST_F(EnemyAi, ADeathInTheBurstStopsItOnceAndARevivedEnemyGoesBackToCoverFirst) {
  enemy.enemies.EnemiesGoToAimDelay = {0, 0};
  enemy.enemies.MinShootsPerShootAction = 2;
  ASSERT_TRUE(enemy.owner->StartGraph());
  StepUntil([&] { return State() == CharacterStateType::Aim; });
  Step();
  enemy.owner->StopGraph();
  // The shoot task's stop writes BackToCover, once, also at a death.
  EXPECT_EQ(State(), CharacterStateType::BackToCover);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Step(), Journal{});
  ASSERT_TRUE(enemy.owner->StartGraph());
  const Journal revived = Step();
  ASSERT_EQ(revived.size(), 3u);
  EXPECT_TRUE(revived[0].ends_with(" aim lowered"));
}
