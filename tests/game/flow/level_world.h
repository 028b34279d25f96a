/*
 * Sets up a small running game around the real level factory, for tests that load and unload
 * levels. LevelWorld creates the services and flow objects in a hand-made "_Root" scene, hands
 * them to a FlowRootScope, builds that scope and resolves the factory and the level feature from
 * it. A test then sets a build list, either the authored one or that of MiniLevels, asks the
 * factory for a level and steps the loop until its callback fires. Both helpers write under the
 * system's temporary directory and remove their folder when destroyed.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/camera/register_camera.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/builder.h"
#include "engine/di/lifetime_scope.h"
#include "engine/graph/blackboard.h"
#include "engine/io/component_registry.h"
#include "engine/io/scene_loader.h"
#include "engine/nav/register_nav.h"
#include "engine/physics/register_physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/composition/game_behavior.h"
#include "game/composition/game_state_feature.h"
#include "game/data/configs/all_enemies_config.h"
#include "game/data/types/game_state.h"
#include "game/flow/level.h"
#include "game/flow/level_feature.h"
#include "game/flow/levels_factory.h"
#include "game/flow/register_flow_components.h"
#include "game/services/save_feature.h"
#include "game/tools/register_tools_components.h"
#include "game/ui/loading_window_view_model.h"
#include "tests/game/services/save_records.h"

namespace test {

// The root scope as the game registers what the level loader needs: the save service, the loading
// window, the flow's agent and state service, the level factory (given this scope) and the level feature.
class FlowRootScope : public engine::di::LifetimeScope {
 public:
  // The scope must not build itself when it is added, because the pointers below are still null
  // then and Configure dereferences them. Its creator assigns them and calls Build().
  FlowRootScope() { autoRun = false; }
  // None of these pointers is owned. The first three must be set before Build(), while `enemies`
  // may stay null.
  game::SaveFeature* save = nullptr;
  game::LoadingWindowViewModel* loading = nullptr;
  game::GameBehavior* behavior = nullptr;
  const game::AllEnemiesConfig* enemies = nullptr;

 protected:
  void Configure(engine::di::Builder& b) override {
    b.RegisterInstance(*save);
    b.RegisterInstance(*loading);
    b.RegisterInstance(*behavior);
    // Without a configuration nothing is registered, so a test whose code resolves one has to pass
    // it to LevelWorld.
    if (enemies) b.RegisterInstance(const_cast<game::AllEnemiesConfig&>(*enemies));
    // As singletons, these are shared by whatever resolves them from this scope, so a test sees
    // the same instances as the game code.
    b.Register<game::GameStateFeature>(engine::di::Lifetime::Singleton);
    b.Register<game::LevelsFactory>(engine::di::Lifetime::Singleton)
        .WithParameter<engine::di::LifetimeScope&>(*this);
    b.Register<game::LevelFeature>(engine::di::Lifetime::Singleton);
  }
};

// Registers what level scenes are made of: the flow's components and the engine's look, cameras and
// physics.
inline void RegisterLevelComponents(engine::io::ComponentRegistry& registry) {
  // Call this before a level scene is loaded or populated, since the loader creates components by
  // looking their type names up in this registry.
  game::RegisterFlowComponents(registry);
  game::RegisterToolsComponents(registry);  // the levels' turning sky and sign
  engine::Camera::Register(registry);
  engine::MeshRenderer::Register(registry);
  engine::RegisterCameraComponents(registry);
  engine::physics::RegisterPhysicsComponents(registry);
  engine::nav::RegisterNavComponents(registry);
}

// A running game with a root scene "_Root" (not in the build list, as a scene the test creates) and a
// build list of level scenes. Steps the real loop at a fixed dt.
class LevelWorld {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

  // Construct this inside a running test, because current_test_info() is null elsewhere. The
  // test's name keeps the save folders of different tests apart, but two worlds in one test share
  // a folder, and constructing the second empties it.
  explicit LevelWorld(const game::AllEnemiesConfig* enemies = nullptr)
      : dataDir(std::filesystem::temp_directory_path() /
                ("hc_levels_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // An aborted run may have left saves behind, and they would otherwise become this test's
    // starting state.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    RegisterLevelComponents(loop.context().Service<engine::io::SceneLoader>().registry());
    loop.context().assets.SetRoot(HC_ASSETS_DIR);
    root = &loop.scenes().CreateScene("_Root");
    engine::Object& services = root->CreateObject("Services");
    save = &services.AddComponent<game::SaveFeature>();
    // The folder and the starting record are set before the scope is built, so nothing resolved
    // from it meets an unconfigured save service.
    save->SetDataDir(dataDir);
    save->SetStartingRecord(StartingRecord());
    loading = &services.AddComponent<game::LoadingWindowViewModel>();
    engine::Object& flow = root->CreateObject("GameFlow");
    blackboard = &flow.AddComponent<engine::graph::Blackboard>();
    // State() looks the variable up by this exact name, so the two strings must stay the same.
    blackboard->variables().Add("CurrentGameState", engine::graph::VarType::Int);
    behavior = &flow.AddComponent<game::GameBehavior>();
    behavior->GlobalBlackboard = blackboard;
    scope = &root->CreateObject("GameLifetimeScope").AddComponent<FlowRootScope>();
    scope->save = save;
    scope->loading = loading;
    scope->behavior = behavior;
    scope->enemies = enemies;
    // Build() runs Configure, so it has to follow the assignments above and come before the first
    // Resolve.
    scope->Build();
    factory = &scope->container().Resolve<game::LevelsFactory>();
    feature = &scope->container().Resolve<game::LevelFeature>();
  }
  ~LevelWorld() {
    // Passing an error code keeps a failed removal from throwing, which in a destructor would end
    // the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop.Step(kDt);
  }
  // Steps until `done` holds; false when it still does not after `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 30) {
    // The condition is tested before each step, so one that already holds costs no frame. It is
    // called again for the result and must bear repeated calls. The default of 30 frames is half a
    // second of game time.
    for (int i = 0; i < maxFrames && !done(); ++i) Step();
    return done();
  }

  game::GameState State() const {
    return blackboard->variables().Get<game::GameState>("CurrentGameState").value_or(game::GameState::None);
  }
  int SavedCurrentLevel() const {
    // A result of -1 means that no save file can be opened, which keeps "nothing saved" apart from
    // a saved level 0.
    std::ifstream in(dataDir / "Saves.json");
    if (!in) return -1;
    return nlohmann::json::parse(in)["LevelSaveData"]["CurrentLevel"].get<int>();
  }
  game::LevelSaveData& LevelData() { return save->GetLevelSaveData(); }

  // The loop owns the scenes and so the objects and components that the pointers below refer to;
  // they are valid only while it and the root scene live.
  engine::Loop loop;
  std::filesystem::path dataDir;
  engine::Scene* root = nullptr;
  game::SaveFeature* save = nullptr;
  game::LoadingWindowViewModel* loading = nullptr;
  engine::graph::Blackboard* blackboard = nullptr;
  game::GameBehavior* behavior = nullptr;
  FlowRootScope* scope = nullptr;
  game::LevelsFactory* factory = nullptr;
  game::LevelFeature* feature = nullptr;
};

// A folder of small level scenes, "Level_1" .. "Level_<count>", each one wave of one enemy, written for
// the test and removed after it.
class MiniLevels {
 public:
  // A count of 2 writes Level_1.json and Level_2.json with identical content. The folder is named
  // after the running test, so this too must be constructed inside one.
  explicit MiniLevels(int count)
      : dir(std::filesystem::temp_directory_path() /
            (std::string("hc_mini_levels_") +
             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(dir);
    for (int i = 1; i <= count; ++i) {
      names.push_back("Level_" + std::to_string(i));
      // The temporary stream closes at the end of the statement, so the file is complete on disk
      // before a loader can open it.
      std::ofstream(dir / (names.back() + ".json")) << Scene();
    }
  }

  static std::string Scene() {
    // Components refer to objects by name, so renaming an object means changing its references
    // too. The level checks rely on this scene being free of problems and on its details: one
    // wave, one player point, a Gangster_1 enemy and a level scope with autoRun off.
    return R"({"objects": [
      {"name": "Level", "components": [
        {"type": "Level", "Config": "configs/LevelConfig_1.json", "Camera": "Level Camera",
         "VirtualCamera": "CM Level", "AllCharactersContainer": "Characters",
         "PreviewPlayerSpawnPoint": "Preview", "PlayerSpawner": "PlayerSpawner",
         "EnemiesWavies": [{"MovePlayerToNextPoint": false, "EnemiesSpawners": ["Enemy"]}]},
        {"type": "LevelLifetimeScope", "_level": "Level", "autoRun": false}]},
      {"name": "Level Camera", "components": [{"type": "Camera"}]},
      {"name": "CM Level", "components": [{"type": "VirtualCamera"}]},
      {"name": "Characters"},
      {"name": "Preview"},
      {"name": "PlayerSpawner", "components": [{"type": "PlayerSpawner", "CoverPoints": ["P1"],
        "MainCamera": "CM Level", "LeftIdleCamera": "CM Level", "RightIdleCamera": "CM Level",
        "LeftAimCamera": "CM Level", "RightAimCamera": "CM Level"}]},
      {"name": "P1", "components": [{"type": "CoverPoint"}]},
      {"name": "E1", "components": [{"type": "CoverPoint", "Direction": "Right"}]},
      {"name": "Enemy", "components": [{"type": "EnemySpawner", "EnemyType": "Gangster_1",
                                        "CoverPoints": ["E1"]}]}
    ]})";
  }

  ~MiniLevels() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Call this before asking for a level, and keep this object alive while levels may still load,
  // because its destructor deletes the files.
  void Use(engine::SceneManager& scenes) const { scenes.SetBuildList(names, dir.string()); }

  std::filesystem::path dir;
  std::vector<std::string> names;
};

}  // namespace test
