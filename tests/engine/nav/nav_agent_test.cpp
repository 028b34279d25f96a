/*
 * Drives NavMeshAgent through walks in the small test world and checks what a caller can read from
 * it: path state, remaining distance, velocity and the transform. A test places agents, sets
 * destinations and then steps the world, since a path is planned during a step and not inside
 * SetDestination. Arrival is read as hasPath() turning false. The last test counts allocations
 * over a similar run.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/transform_tweens.h"
#include "tests/engine/nav/nav_world.h"
#include "tests/engine/rx/alloc_probe.h"

namespace {

using engine::nav::NavMeshAgent;
using nav_test::kDt;
using nav_test::NavWorld;

// Looks at the floor plan only: height is ignored, and a point exactly on a face counts as
// outside.
bool InsideBlock(glm::vec3 p) {
  const glm::vec3 half = nav_test::kBlockSize * 0.5f;
  return std::abs(p.x - nav_test::kBlockCentre.x) < half.x &&
         std::abs(p.z - nav_test::kBlockCentre.z) < half.z;
}

bool Still(const NavMeshAgent& a) { return a.velocity() == glm::vec3(0.0f); }

struct NavAgent : ::testing::Test {
  NavWorld world;
};

TEST_F(NavAgent, WalksAroundTheBlockAndStandsAtTheEndWithNoPathAndNoMotion) {
  NavMeshAgent& agent = world.Agent({0, 0, -4});
  const glm::vec3 goal{0, 0, 4};
  ASSERT_TRUE(agent.SetDestination(goal));
  EXPECT_TRUE(agent.pathPending()) << "until the crowd plans it";
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 8) << "the straight line while pending";
  world.Step();
  EXPECT_FALSE(agent.pathPending());
  EXPECT_TRUE(agent.hasPath());
  EXPECT_GT(agent.remainingDistance(), 8.5f) << "the path bends round the block";

  bool touched = false;
  float lastRemaining = agent.remainingDistance();
  bool shrinking = true;
  // The checks are gathered in flags inside the predicate, so they cover the walk and not just its
  // end. The 1e-3 slack absorbs rounding.
  ASSERT_TRUE(world.StepUntil([&] {
    touched |= InsideBlock(agent.transform().position());
    const float r = agent.remainingDistance();
    shrinking &= r <= lastRemaining + 1e-3f;
    lastRemaining = r;
    return !agent.hasPath();
  }));
  EXPECT_FALSE(touched) << "walked through the block";
  EXPECT_TRUE(shrinking) << "the remaining distance only falls";
  EXPECT_LT(glm::distance(agent.transform().position(), goal), 0.06f);
  EXPECT_TRUE(Still(agent)) << "exactly zero at the end";
  EXPECT_EQ(agent.remainingDistance(), 0);
  EXPECT_GT(glm::dot(agent.transform().forward(), glm::vec3(0, 0, 1)), 0.5f) << "faces where it went";
  const glm::vec3 rest = agent.transform().position();
  world.Step(20);
  EXPECT_EQ(agent.transform().position(), rest);
  EXPECT_TRUE(Still(agent));
}

TEST_F(NavAgent, AStoppedAgentLeavesATweenedTransformAloneAndRunsOnFromWhereTheTweenPutIt) {
  NavMeshAgent& agent = world.Agent({-6, 0, -6});
  agent.SetDestination({6, 0, -6});
  world.Step(30);
  ASSERT_GT(glm::length(agent.velocity()), 1.0f);
  agent.SetStopped(true);
  EXPECT_TRUE(Still(agent));
  // The tween carries the stopped agent 2 units off its line. If the agent resumed from the place
  // where it had stopped, the first step would leave it about 2 units from `aside`, well over the
  // 0.2 allowed below.
  const glm::vec3 aside = agent.transform().position() + glm::vec3(0, 0, -2);
  engine::tween::Move(agent.transform(), aside, 0.3f);
  world.Step(25);
  EXPECT_LT(glm::distance(agent.transform().position(), aside), 1e-4f) << "the crowd wrote over the tween";
  EXPECT_TRUE(agent.hasPath()) << "it keeps its destination while stopped";

  agent.SetStopped(false);
  world.Step();
  EXPECT_LT(glm::distance(agent.transform().position(), aside), 0.2f) << "jumped back to the crowd's place";
  ASSERT_TRUE(world.StepUntil([&] { return !agent.hasPath(); }));
  EXPECT_LT(glm::distance(agent.transform().position(), glm::vec3(6, 0, -6)), 0.06f);
}

TEST_F(NavAgent, APartialPathNeverReadsAsArrival) {
  NavMeshAgent& agent = world.Agent({2, 0, 2});
  // The call succeeds because the goal is on the mesh. That it cannot be reached shows after
  // planning, as an infinite remaining distance, so code that waits for a small distance does not
  // take the closest point for the goal.
  ASSERT_TRUE(agent.SetDestination(nav_test::kPlatformTop)) << "the top is on the mesh, just out of reach";
  for (int i = 0; i < 400; ++i) {
    world.Step();
    ASSERT_TRUE(agent.hasPath()) << "frame " << i;
    if (!agent.pathPending()) {
      EXPECT_TRUE(std::isinf(agent.remainingDistance())) << "frame " << i;
    }
  }
  // As close as it can get: beside the platform (5.5 .. 8.5 on both axes), on the floor.
  const glm::vec3 at = agent.transform().position();
  // Distance from the platform's square on the floor plan: per axis, how far the point lies beyond
  // the half-width of 1.5, or 0 within it. At (5, 7) that is (2 - 1.5, 0), so 0.5.
  const glm::vec2 outside =
      glm::max(glm::abs(glm::vec2(at.x, at.z) - glm::vec2(7, 7)) - glm::vec2(1.5f), 0.0f);
  EXPECT_LT(glm::length(outside), 0.8f);
  EXPECT_NEAR(at.y, 0, 0.05f);
}

TEST_F(NavAgent, ANewDestinationNeverReportsTheOldDistanceAndTheStoppingDistanceEndsThePathEarly) {
  NavMeshAgent& agent = world.Agent({-6, 0, 6});
  agent.stoppingDistance = 1.5f;
  agent.SetDestination({-6, 0, 2});
  ASSERT_TRUE(world.StepUntil([&] { return !agent.hasPath(); }));
  EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(-6, 0, 2)), 1.5f, 0.2f);

  // The old path ended near z = 3.5, 1.5 short of its goal. The new distance, about 10.3, must be
  // reported before a step has planned the path; a stale small value would look like arrival.
  agent.SetDestination({4, 0, 6});
  const float straight = glm::distance(agent.transform().position(), glm::vec3(4, 0, 6));
  EXPECT_FLOAT_EQ(agent.remainingDistance(), straight);
  world.Step();
  EXPECT_GE(agent.remainingDistance(), straight - 0.2f);
}

TEST_F(NavAgent, WarpPlacesOnTheMeshAtOnceAndDropsThePath) {
  NavMeshAgent& agent = world.Agent({-6, 0, -6});
  agent.SetDestination({6, 0, 6});
  world.Step(10);
  EXPECT_TRUE(agent.Warp({3, 0.5f, -7}));
  EXPECT_LT(glm::distance(agent.transform().position(), glm::vec3(3, 0, -7)), 0.05f)
      << "snapped to the floor";
  EXPECT_FALSE(agent.hasPath());
  world.Step(10);
  EXPECT_LT(glm::distance(agent.transform().position(), glm::vec3(3, 0, -7)), 0.05f);

  // A failed warp still moves the transform, but the agent is then off the mesh and refuses
  // destinations.
  EXPECT_FALSE(agent.Warp({40, 0, 40})) << "far off the mesh";
  EXPECT_EQ(agent.transform().position(), glm::vec3(40, 0, 40));
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({50, 0, 50}));
}

TEST_F(NavAgent, AgentsCrossingTheYardKeepApartAndAllArrive) {
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 6; ++i) {
    const float x = -5.0f + 2 * i;
    agents.push_back(&world.Agent({x, 0, -7}, 3.5f));
    agents.push_back(&world.Agent({-x, 0, 7}, 3.5f));
    // The two agents of a pair swap sides: for x = -5 one goes from (-5, -7) to (5, 7.5) and the
    // other from (5, 7) to (-5, -7.5), so their straight lines meet near the middle.
    agents[agents.size() - 2]->SetDestination({-x, 0, 7.5f});
    agents.back()->SetDestination({x, 0, -7.5f});
  }
  float closest = 99;
  ASSERT_TRUE(world.StepUntil(
      [&] {
        bool all = true;
        // There is no early exit, so all 66 pairs of the 12 agents are measured even while some
        // still walk.
        for (size_t i = 0; i < agents.size(); ++i) {
          all &= !agents[i]->hasPath();
          for (size_t k = i + 1; k < agents.size(); ++k)
            closest = std::min(
                closest, glm::distance(agents[i]->transform().position(), agents[k]->transform().position()));
        }
        return all;
      },
      1500));
  EXPECT_GT(closest, 0.35f) << "agents walked through each other";
  for (NavMeshAgent* a : agents) EXPECT_TRUE(Still(*a));
}

TEST_F(NavAgent, AgentsJoinTheNextSurfaceWhenTheirsGoesAway) {
  NavMeshAgent& agent = world.Agent({-6, 0, -6});
  world.Step();
  ASSERT_TRUE(agent.isOnNavMesh());
  world.surface->object().SetActive(false);
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({6, 0, -6})) << "no mesh";
  world.Step(5);
  world.surface->object().SetActive(true);
  // No step comes between: the agent can take a destination as soon as the surface is active
  // again.
  ASSERT_TRUE(agent.SetDestination({6, 0, -6}));
  ASSERT_TRUE(world.StepUntil([&] { return !agent.hasPath(); }));
}

TEST_F(NavAgent, TheNavigationPassAllocatesNothingInSteadyState) {
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 8; ++i) agents.push_back(&world.Agent({-7.0f + 2 * i, 0, -7}));
  int frame = 0;
  float sink = 0;
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i, ++frame) {
      // New destinations keep the planner and the path queue busy.
      if (frame % 40 == 0)
        for (size_t k = 0; k < agents.size(); ++k)
          agents[k]->SetDestination(
              {(frame / 40) % 2 ? -6.0f + k : 6.0f - k, 0, (frame / 40) % 2 ? -7.0f : 7.0f});
      // Agent 0 stops at frame 20 of an 80-frame cycle and is released at frame 60, so the
      // destination of frame 40 reaches it while stopped.
      if (frame % 40 == 20) agents[0]->SetStopped(frame % 80 == 20);
      for (NavMeshAgent* a : agents) sink += a->remainingDistance();
      world.Step();
    }
  };
  // One full cycle of 80 frames runs before counting starts, so buffers can grow to size. The next
  // 160 frames repeat the cycle twice and must allocate nothing.
  run(80);
  test::AllocationScope scope;
  run(160);
  EXPECT_EQ(scope.count(), 0u);
  EXPECT_GT(sink, 0);
}

}  // namespace
