#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/frame_context.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/navigation.h"
#include "game/flow/cover_point.h"
#include "game/flow/enemy_spawner.h"
#include "game/tools/game_extensions.h"
#include "tests/game/flow/level_world.h"

namespace {

constexpr int kLevels = 10;
constexpr float kPlayerSpeed = 5, kEnemySpeed = 3.2f;

// A character stand-in: an agent where a spawner puts one, under the level's character container.
engine::nav::NavMeshAgent& Spawn(game::Level& level, const engine::Transform& at, float speed) {
  engine::Object& o = engine::CreateObject("Runner", level.AllCharactersContainer.Get());
  auto& agent = o.AddComponent<engine::nav::NavMeshAgent>();
  agent.speed = speed;
  agent.Warp(at.position());
  return agent;
}

struct Runner {
  engine::nav::NavMeshAgent* agent;
  glm::vec3 goal;
};

// Every level builds its mesh as it loads, and the route of every wave is walkable: the player runs from
// its spawner to its first cover point and on to the next one whenever a wave asks, while each wave's
// enemies run from their spawners to their covers; every runner arrives where the arrival test says.
TEST(LevelNavigation, EveryLevelBuildsItsMeshAndItsCharactersWalkTheirRoutes) {
  test::LevelWorld world;
  world.loop.scenes().LoadBuildList(std::string(HC_ASSETS_DIR) + "/scenes/build.json");
  for (int id = 0; id < kLevels; ++id) {
    SCOPED_TRACE(game::LevelSceneName(id));
    bool loaded = false;
    world.factory->SpawnLevel(id, [&] { loaded = true; });
    ASSERT_TRUE(world.StepUntil([&] { return loaded; }));
    engine::nav::NavMeshSurface* surface = engine::Frame().Service<engine::nav::Navigation>().live();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(&surface->object().scene(), &world.factory->Level()->object().scene());
    EXPECT_GT(surface->mesh()->polygonCount(), 0);

    game::Level& level = *world.factory->Level();
    const game::PlayerSpawner& playerSpawner = *level.PlayerSpawner.Get();
    engine::nav::NavMeshAgent& player = Spawn(level, playerSpawner.transform(), kPlayerSpeed);
    size_t point = 0;
    for (size_t w = 0; w < level.EnemiesWavies.size(); ++w) {
      SCOPED_TRACE("wave " + std::to_string(w + 1));
      const game::EnemyWave& wave = level.EnemiesWavies[w];
      if (w > 0 && wave.MovePlayerToNextPoint) ++point;
      std::vector<Runner> runs{{&player, playerSpawner.CoverPoints.at(point)->transform().position()}};
      for (const auto& spawner : wave.EnemiesSpawners)
        runs.push_back({&Spawn(level, spawner->transform(), kEnemySpeed),
                        spawner->CoverPoints.at(0)->transform().position()});
      for (Runner& r : runs) ASSERT_TRUE(r.agent->SetDestination(r.goal));
      world.Step();
      const bool all = world.StepUntil(
          [&] {
            for (const Runner& r : runs)
              if (!game::GameExtensions::CheckIfAgentReachedDestination(*r.agent)) return false;
            return true;
          },
          60 * 20);
      for (const Runner& r : runs) {
        const glm::vec3 at = r.agent->transform().position();
        EXPECT_LT(glm::distance(at, r.goal), 0.1f)
            << "a runner stopped at (" << at.x << ", " << at.z << ") short of its cover at (" << r.goal.x
            << ", " << r.goal.z << ")";
      }
      ASSERT_TRUE(all);
      for (size_t i = 1; i < runs.size(); ++i) engine::Destroy(runs[i].agent->object());
    }
    bool unloaded = false;
    world.factory->UnloadLevel(id, [&] { unloaded = true; });
    ASSERT_TRUE(world.StepUntil([&] { return unloaded; }));
    EXPECT_EQ(engine::Frame().Service<engine::nav::Navigation>().live(), nullptr);
  }
}

}  // namespace
