/*
 * Checks two navigation helpers of GameExtensions: whether an agent counts as arrived, and where a
 * point lands on the navigation mesh. For arrival, a table pairs a small driving function with the
 * expected answer. The parameterised test builds a fresh world per row, lets the driver step it
 * into the wanted state, then asks once. The mesh position tests pass only a point and a reach, so
 * the helper finds the current mesh by itself, and a world or loop has to be alive first.
 */
#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/case_name.h"

#include "game/tools/game_extensions.h"
#include "tests/engine/nav/nav_world.h"

namespace {

using engine::nav::NavMeshAgent;
using game::GameExtensions;
using nav_test::NavWorld;

const glm::vec3 kStart{-6, 0, -6}, kGoal{-6, 0, 2}, kFar{6, 0, 6};

// Takes the loss of the path as the sign of arrival. The fatal assertion leaves only this
// function, so a driver that calls it still runs its remaining lines after a failure.
void Arrive(NavWorld& world, NavMeshAgent& agent) {
  agent.SetDestination(kGoal);
  ASSERT_TRUE(world.StepUntil([&] { return !agent.hasPath(); }));
}

// An agent on the yard's mesh driven into one state, and whether the arrival test holds there.
struct ArrivalCase {
  const char* name;
  std::function<void(NavWorld&, NavMeshAgent&)> drive;
  bool arrived;
};

void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }

class Arrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(Arrival, OnARealMesh) {
  NavWorld world;
  NavMeshAgent& agent = world.Agent(kStart);
  agent.stoppingDistance = 0.2f;
  // One step before the driver runs, so the case that does nothing still looks at an agent that
  // has lived through a frame.
  world.Step();
  GetParam().drive(world, agent);
  EXPECT_EQ(GameExtensions::CheckIfAgentReachedDestination(agent), GetParam().arrived)
      << "pending " << agent.pathPending() << ", stopped " << agent.isStopped() << ", remaining "
      << agent.remainingDistance() << ", path " << agent.hasPath() << ", speed "
      << glm::length(agent.velocity());
}

const ArrivalCase kCases[] = {
    {"given nothing to do", [](NavWorld&, NavMeshAgent&) {}, true},
    {"its path still pending", [](NavWorld&, NavMeshAgent& a) { a.SetDestination(kGoal); }, false},
    {"on its way",
     [](NavWorld& w, NavMeshAgent& a) {
       a.SetDestination(kGoal);
       w.Step(40);
     },
     false},
    {"arrived: no path and standing exactly still",
     [](NavWorld& w, NavMeshAgent& a) {
       Arrive(w, a);
       EXPECT_EQ(a.velocity(), glm::vec3(0.0f));
       EXPECT_EQ(a.remainingDistance(), 0);
     },
     true},
    {"arrived, then stopped",
     [](NavWorld& w, NavMeshAgent& a) {
       Arrive(w, a);
       a.SetStopped(true);
     },
     false},
    {"arrived, then sent on: never the old distance",
     [](NavWorld& w, NavMeshAgent& a) {
       Arrive(w, a);
       // From kGoal to kFar is about 12.6 units in a straight line, so a value above 10 can't be
       // the 0 left over from the first trip. It is read both before and after the step, while the
       // path is pending and later.
       a.SetDestination(kFar);
       EXPECT_GT(a.remainingDistance(), 10);
       w.Step();
       EXPECT_GT(a.remainingDistance(), 10);
     },
     false},
    {"sent to the same spot again once there",
     [](NavWorld& w, NavMeshAgent& a) {
       Arrive(w, a);
       a.SetDestination(a.transform().position());
       w.Step();
     },
     true},
    {"walking a partial path toward a point it cannot reach",
     [](NavWorld& w, NavMeshAgent& a) {
       a.SetDestination(nav_test::kPlatformTop);
       // Long enough for the walk to play out; having nowhere further to go must not count as
       // having arrived.
       w.Step(600);
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(GameExtensions, Arrival, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ArrivalCase>& info) {
                           // gtest accepts only letters, digits and underscores in a parameter
                           // name, hence the conversion of the free text.
                           return test::CaseName(info.param.name);
                         });

TEST(GameExtensions, GetNavMeshPositionSnapsToTheNearestMeshPointWithinReachElseKeepsThePoint) {
  NavWorld world;
  struct Case {
    const char* what;
    glm::vec3 target;
    float maxDistance;
    glm::vec3 expected;
  } cases[] = {
      {"on the mesh", {-4, 0, 4}, 1, {-4, 0, 4}},
      {"above the floor", {-4, 0.6f, 4}, 1, {-4, 0, 4}},
      {"inside the block, the nearest free floor", {1, 0.2f, -0.2f}, 1.5f, {1, 0, -0.875f}},
      {"out of reach above", {-4, 3, 4}, 1, {-4, 3, 4}},
      {"off the yard", {30, 0, 0}, 5, {30, 0, 0}},
  };
  // The tolerance of 0.12 allows for the mesh not matching the geometry exactly. The block case
  // moves about 0.7, within its reach of 1.5, while the point 3 above the floor is beyond its
  // reach of 1 and comes back unchanged.
  for (const Case& c : cases)
    EXPECT_LT(glm::distance(GameExtensions::GetNavMeshPosition(c.target, c.maxDistance), c.expected), 0.12f)
        << c.what;
}

TEST(GameExtensions, GetNavMeshPositionWithoutAMeshKeepsThePoint) {
  engine::Loop loop;
  EXPECT_EQ(GameExtensions::GetNavMeshPosition({1, 2, 3}, 10), glm::vec3(1, 2, 3));
}

}  // namespace
