/*
 * Loads the authored scenes from the assets directory and holds them to rules that the game
 * depends on. One test compares the build list, while the other two each build a test::LevelWorld
 * and visit the levels by ascending id: spawn, step until the callback arrives, inspect, unload,
 * step again. The toughness figure carries over from one pass to the next, so that order matters.
 * An unload is waited for before the next spawn, so a pass inspects one level at a time.
 */
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/world.h"
#include "game/data/configs/config_loader.h"
#include "game/data/configs/configs.h"
#include "game/data/types/character_stat_type.h"
#include "game/flow/cover_point.h"
#include "game/flow/level_check.h"
#include "tests/game/flow/level_world.h"

namespace {

constexpr int kLevels = 10;

// A build list that cannot be opened leaves the stream empty, and parsing it throws, which fails
// the calling test.
std::vector<std::string> BuildList() {
  std::ifstream in(std::string(HC_ASSETS_DIR) + "/scenes/build.json");
  return nlohmann::json::parse(in).get<std::vector<std::string>>();
}

TEST(AuthoredLevels, TheBuildListHoldsTheRootThenEveryLevelInOrder) {
  std::vector<std::string> expected = {"_Root"};
  for (int i = 0; i < kLevels; ++i) expected.push_back(game::LevelSceneName(i));
  // Comparing whole vectors checks count, order and duplicates at once: with ten levels the list
  // must hold exactly eleven names, the root first.
  EXPECT_EQ(BuildList(), expected);
}

// Every level loads through the level loader with the game's enemy configurations, passes the loader
// check, and the levels get harder one after the other.
TEST(AuthoredLevels, EveryLevelLoadsFitsTheGameAndIsHarderThanTheOneBefore) {
  game::ConfigLoader configs(HC_ASSETS_DIR);
  std::shared_ptr<game::AllEnemiesConfig> enemies =
      configs.Load<game::AllEnemiesConfig>("configs/AllEnemiesConfig.json");
  // The world keeps only the raw pointer, so `enemies` is declared first and is destroyed after
  // it.
  test::LevelWorld world(enemies.get());
  world.loop.scenes().LoadBuildList(std::string(HC_ASSETS_DIR) + "/scenes/build.json");

  // Starting from zero, the first level only has to hold some enemy with positive health.
  float lastToughness = 0;
  for (int id = 0; id < kLevels; ++id) {
    SCOPED_TRACE(game::LevelSceneName(id));
    engine::log::Capture log;
    bool loaded = false;
    world.factory->SpawnLevel(id, [&] { loaded = true; });
    // The callback fires during some later step, so the test steps until it has. A timeout must
    // end the test here, because the level is dereferenced below.
    ASSERT_TRUE(world.StepUntil([&] { return loaded; }));
    for (const engine::log::Entry& e : log.entries()) EXPECT_NE(e.level, engine::log::Level::Error) << e.text;
    game::Level& level = *world.factory->Level();
    const std::string file = world.loop.scenes().ScenePath(game::LevelSceneName(id));
    EXPECT_EQ(game::CheckLevelScene(level.object().scene(), enemies.get(), file), std::vector<std::string>{});

    const auto reward = configs.Load<game::LevelConfig>(game::LevelConfigPath(id));
    // The level's own Config comes from a reference in its scene, while `reward` is found by id.
    // Different amounts mean that the scene points at another level's configuration.
    EXPECT_EQ(level.Config.GoldRewardAmount, reward->GoldRewardAmount);
    EXPECT_EQ(level.Config.CashRewardAmount, reward->CashRewardAmount);
    EXPECT_GE(level.EnemiesWavies.size(), 2u);
    EXPECT_LE(level.EnemiesWavies.size(), 5u);

    float toughness = 0;
    std::set<game::EnemyType> kinds;
    for (const game::EnemyWave& wave : level.EnemiesWavies)
      for (const auto& spawner : wave.EnemiesSpawners) {
        kinds.insert(spawner->EnemyType);
        // Health is summed per spawner, not per kind. Two spawners of 100 and one of 150 make 350,
        // and the next level must then exceed 350, as an equal sum fails.
        toughness +=
            enemies->GetEnemyConfig(spawner->EnemyType)->Stats().GetStatValue(game::CharacterStatType::MaxHp);
      }
    EXPECT_GT(toughness, lastToughness) << "more and tougher enemies than the level before";
    lastToughness = toughness;
    const bool lawmen = kinds.count(game::EnemyType::Police_1) || kinds.count(game::EnemyType::Swat_1);
    // Ids count from zero, and the equality works both ways: ids 0 to 4 must have neither kind,
    // and ids 5 to 9 at least one of them.
    EXPECT_EQ(lawmen, id >= 5) << "police and SWAT come in the later levels";

    bool unloaded = false;
    world.factory->UnloadLevel(id, [&] { unloaded = true; });
    ASSERT_TRUE(world.StepUntil([&] { return unloaded; }));
  }
}

// Shots stop at every level's floor, walls and cover: the static mesh of its "Environment" holds them all.
TEST(AuthoredLevels, EveryLevelsStaticMeshStopsShotsAtItsFloorWallsAndCover) {
  // No enemy configuration is passed, so none is registered; this test only looks at geometry.
  test::LevelWorld world;
  world.loop.scenes().LoadBuildList(std::string(HC_ASSETS_DIR) + "/scenes/build.json");
  auto& physics = world.loop.context().Service<engine::physics::World>();
  for (int id = 0; id < kLevels; ++id) {
    SCOPED_TRACE(game::LevelSceneName(id));
    bool loaded = false;
    world.factory->SpawnLevel(id, [&] { loaded = true; });
    ASSERT_TRUE(world.StepUntil([&] { return loaded; }));
    const engine::Scene& scene = world.factory->Level()->object().scene();
    const engine::Object* environment = scene.Find("Environment");
    ASSERT_NE(environment, nullptr);
    const auto* mesh = environment->GetComponent<engine::physics::MeshCollider>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->triangleCount(), 100u);

    // The ray drops from five units above the origin, so the origin must be clear of cover for the
    // first hit to be the floor at height 0.
    auto hit = physics.Raycast({0, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit) << "the floor";
    EXPECT_NEAR(hit->point.y, 0, 1e-3f);
    for (const glm::vec3 way :
         {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)})
      EXPECT_TRUE(physics.Raycast({0, 1, 2}, way))
          << "a wall closes the arena toward " << way.x << ", " << way.z;
    std::vector<game::CoverPoint*> covers;
    scene.Find("Cover")->GetComponentsInChildren(covers);
    EXPECT_GE(covers.size(), 4u);
    for (const game::CoverPoint* cover : covers) {
      // A crouching character's chest, looking out over its cover.
      const engine::Transform& t = cover->transform();
      // The ray is two units long, so the shielding geometry must stand within that distance in
      // the direction the cover point faces.
      hit = physics.Raycast(t.position() + glm::vec3(0, 0.8f, 0), t.forward(), 2);
      ASSERT_TRUE(hit) << cover->object().name() << " is shielded";
      // The hit must belong to the environment object itself; a cover with a collider on an object
      // of its own would fail.
      EXPECT_EQ(hit->object.Get(), environment);
    }

    bool unloaded = false;
    world.factory->UnloadLevel(id, [&] { unloaded = true; });
    ASSERT_TRUE(world.StepUntil([&] { return unloaded; }));
    // The count covers the whole physics world, so the next level's rays cannot hit leftovers of
    // this one.
    EXPECT_EQ(physics.bodyCount(), 0u) << "the level's mesh goes with it";
  }
}

}  // namespace
