// The cover and animation systems of a built enemy at cover points of the first level: where stepping
// out to aim goes, what taking cover leaves in the animator, and moving along the route.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/movement/i_character_movement_system.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/flow/cover_point.h"
#include "tests/case_name.h"
#include "tests/game/characters/character_world.h"

namespace {

using game::CoverDirection;
using game::CoverPose;

// One row of the stepping test. With a move-out distance of 1.5, a sideways of 1 expects the enemy
// 1.5 units along the point's right axis, -1 the same distance to the left, and 0 on the point
// itself.
struct AimCase {
  const char* name;
  CoverDirection direction;
  bool isAim;
  float sideways;  // expected offset along the point's right axis, in units of its distance
};
void PrintTo(const AimCase& c, std::ostream* os) { *os << c.name; }

// The test framework makes a new fixture for each case, so every row gets its own world and level,
// and the changes made to the cover point don't reach the next row.
struct GoToAimTest : ::testing::TestWithParam<AimCase> {
  test::CharacterWorld world;
};

TEST_P(GoToAimTest, StepsAlongThePointsRightAxisOverTheMoveOutDuration) {
  const AimCase& c = GetParam();
  game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(0, 0));
  enemy.MovementSystem->StopRunning();  // in cover the agent rests and leaves the body to the tweens
  game::CoverPoint& point = *enemy.CoverSystem->CurrentCoverPoint();
  // Direction, distance and duration are set before the first GoToAim, so the expected target
  // rests on the values here and not on those of the level data.
  point.Direction = c.direction;
  point.MoveOutFromCoverDistance = 1.5f;
  enemy.StatsSystem->Stats().SetStatValue(game::CharacterStatType::MoveOutFromCoverDuration, 0.2f);
  // Half a unit off the point, so that the enemy has a way to go even along the axis the target
  // doesn't use.
  enemy.transform().SetPosition(point.transform().position() + glm::vec3(0, 0, 0.5f));
  // Both calls belong to the if. A row that comes back in must first be out: 15 frames are 0.3 s,
  // longer than the 0.2 s move, so the enemy stands at its outer position before it is called
  // back.
  if (!c.isAim) enemy.CoverSystem->GoToAim(true), world.Step(15);

  enemy.CoverSystem->GoToAim(c.isAim);
  // Taken from the point and not from the enemy, so the offset at the start must be gone at the
  // end. For the left row this is 1.5 * -1, or 1.5 units against the right axis.
  const glm::vec3 target = point.transform().position() + point.transform().right() * (1.5f * c.sideways);
  world.Step(5);  // 0.1 s: half way
  EXPECT_GT(glm::distance(enemy.transform().position(), target), 0.05f) << "not there before its duration";
  // Eleven frames in all, 0.22 s, one frame past the duration of 0.2 s.
  world.Step(6);
  EXPECT_NEAR(glm::distance(enemy.transform().position(), target), 0.0f, 1e-3f);
  EXPECT_EQ(enemy.Model->Animator()->GetBool("Aim"), c.isAim);
}

INSTANTIATE_TEST_SUITE_P(Points, GoToAimTest,
                         ::testing::Values(AimCase{"out to the right", CoverDirection::Right, true, 1},
                                           AimCase{"out to the left", CoverDirection::Left, true, -1},
                                           AimCase{"back in from the right", CoverDirection::Right, false, 0},
                                           AimCase{"back in from the left", CoverDirection::Left, false, 0}),
                         [](const auto& info) { return test::CaseName(info.param.name); });

struct CoverCase {
  const char* name;
  CoverPose pose;
  CoverDirection direction;
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

// The test writes pose and side into the level's own point, so here too each row needs a world of
// its own.
struct GoToCoverTest : ::testing::TestWithParam<CoverCase> {
  test::CharacterWorld world;
};

TEST_P(GoToCoverTest, TurnsIntoThePointWithinATurnAndSetsPoseAndSide) {
  const CoverCase& c = GetParam();
  game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(0, 0));
  enemy.MovementSystem->StopRunning();
  game::CoverPoint& point = *enemy.CoverSystem->CurrentCoverPoint();
  point.Pose = c.pose;
  point.Direction = c.direction;
  engine::anim::Animator& animator = *enemy.Model->Animator();
  animator.SetBool("CoverSit", true);  // left from an earlier point: taking cover clears it
  animator.SetBool("CoverStay", true);
  // 3 radians are about 172 degrees, nearly the longest turn there is but short of the half turn,
  // where both ways round would be equally long.
  enemy.transform().SetRotation(point.transform().rotation() * glm::angleAxis(3.0f, glm::vec3(0, 1, 0)));

  enemy.CoverSystem->GoToCover();
  // Read before any frame is stepped: the three flags must be set by the GoToCover call itself,
  // while the turn takes time.
  EXPECT_EQ(animator.GetBool("CoverSit"), c.pose == CoverPose::Sit);
  EXPECT_EQ(animator.GetBool("CoverStay"), c.pose == CoverPose::Stay);
  EXPECT_EQ(animator.GetBool("CoverLeft"), c.direction == CoverDirection::Left);
  world.Step(16);  // 0.32 s
  // A quaternion and its negative are the same rotation, so the absolute value of the dot product
  // is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(enemy.transform().rotation(), point.transform().rotation())), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Points, GoToCoverTest,
    ::testing::Values(CoverCase{"sitting, out to the left", CoverPose::Sit, CoverDirection::Left},
                      CoverCase{"sitting, out to the right", CoverPose::Sit, CoverDirection::Right},
                      CoverCase{"standing, out to the left", CoverPose::Stay, CoverDirection::Left},
                      CoverCase{"standing, out to the right", CoverPose::Stay, CoverDirection::Right}),
    [](const auto& info) { return test::CaseName(info.param.name); });

struct RouteTest : ::testing::Test {
  test::CharacterWorld world;
};

TEST_F(RouteTest, SetNextPointMovesOnAndStaysAtTheLastWithAWarning) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  game::ICharacterCoverSystem& cover = *player.CoverSystem;
  const auto& route = player.Model->CoverPoints();
  // The rest reads route[1] and expects it to be the last point, so another length ends the test
  // here.
  ASSERT_EQ(route.size(), 2u);
  EXPECT_FALSE(cover.IsLastPoint());
  cover.SetNextPoint();
  EXPECT_EQ(cover.CurrentPointId(), 1);
  EXPECT_EQ(cover.CurrentCoverPoint(), route[1]);
  EXPECT_TRUE(cover.IsLastPoint());
  // The capture starts after the first, valid move, so the warning found in it comes from the
  // second call.
  engine::log::Capture log;
  cover.SetNextPoint();
  EXPECT_EQ(cover.CurrentPointId(), 1);
  EXPECT_EQ(cover.CurrentCoverPoint(), route[1]);
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "last cover point"));
}

TEST_F(RouteTest, AnEmptyRouteIsAnErrorAtInitAndLeavesNoPoint) {
  // The capture must be in place before the enemy is built, since the error is logged during
  // SpawnEnemy.
  engine::log::Capture log;
  // Spawner returns a const reference. The route has to be emptied on the spawner itself, because
  // SpawnEnemy hands its CoverPoints to the builder.
  game::EnemySpawner& spawner = const_cast<game::EnemySpawner&>(world.Spawner(0, 0));
  spawner.CoverPoints.clear();
  game::EnemyFacade& enemy = world.SpawnEnemy(spawner);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "no cover point"));
  EXPECT_EQ(enemy.CoverSystem->CurrentCoverPoint(), nullptr);
  enemy.CoverSystem->GoToCover();  // nothing to turn to: no crash
  enemy.CoverSystem->GoToAim(true);
  enemy.MovementSystem->RunToCurrentCoverPoint();
  // Anything the three calls left to run in later frames gets its turn here, still without a
  // point.
  world.Step(3);
}

}  // namespace
