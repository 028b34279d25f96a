// Loading and unloading the largest authored level through the level loader, headless: the scene file,
// its objects, the loader check and the level's scope under the root scope.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/camera/register_camera.h"
#include "engine/core/loop.h"
#include "engine/di/lifetime_scope.h"
#include "engine/graph/blackboard.h"
#include "engine/io/scene_loader.h"
#include "engine/nav/register_nav.h"
#include "engine/physics/register_physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/composition/game_behavior.h"
#include "game/data/configs/all_enemies_config.h"
#include "game/data/configs/config_loader.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"
#include "game/flow/register_flow_components.h"
#include "game/services/save_feature.h"
#include "game/tools/register_tools_components.h"
#include "game/ui/loading_window_view_model.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kLargestLevel = 9;  // "Level_10"

// A root scope cut down to what the level factory is built from: three existing objects and the
// factory itself. With autoRun off, Game builds it by hand, because AddComponent creates the scope
// while the three pointers are still null and Configure dereferences them.
class BenchRootScope : public engine::di::LifetimeScope {
 public:
  BenchRootScope() { autoRun = false; }
  // Not owned here: the save and loading components sit on the "Services" object, and the config
  // is held by Game's shared_ptr.
  game::SaveFeature* save = nullptr;
  game::LoadingWindowViewModel* loading = nullptr;
  game::AllEnemiesConfig* enemies = nullptr;

 protected:
  void Configure(engine::di::Builder& b) override {
    b.RegisterInstance(*save);
    b.RegisterInstance(*loading);
    b.RegisterInstance(*enemies);
    // The factory receives this very scope as its LifetimeScope parameter, which puts the level's
    // scope under it.
    b.Register<game::LevelsFactory>(engine::di::Lifetime::Singleton)
        .WithParameter<engine::di::LifetimeScope&>(*this);
  }
};

struct Game {
  Game() {
    // Component types go into the scene loader's registry before any level is requested, since
    // scene files name their components by type.
    engine::io::ComponentRegistry& registry = loop.context().Service<engine::io::SceneLoader>().registry();
    game::RegisterFlowComponents(registry);
    game::RegisterToolsComponents(registry);  // the levels' turning sky and sign
    engine::Camera::Register(registry);
    engine::MeshRenderer::Register(registry);
    engine::RegisterCameraComponents(registry);
    engine::physics::RegisterPhysicsComponents(registry);
    engine::nav::RegisterNavComponents(registry);
    loop.context().assets.SetRoot(HC_ASSETS_DIR);
    loop.scenes().LoadBuildList(std::string(HC_ASSETS_DIR) + "/scenes/build.json");
    enemies = game::ConfigLoader(HC_ASSETS_DIR).Load<game::AllEnemiesConfig>("configs/AllEnemiesConfig.json");
    engine::Scene& root = loop.scenes().CreateScene("_Root");
    engine::Object& services = root.CreateObject("Services");
    auto& save = services.AddComponent<game::SaveFeature>();
    // Save data is pointed at a temporary folder before the scope is built, which keeps the
    // benchmark out of the usual save location.
    save.SetDataDir(std::filesystem::temp_directory_path() / "hc_level_bench");
    auto& scope = root.CreateObject("GameLifetimeScope").AddComponent<BenchRootScope>();
    scope.save = &save;
    scope.loading = &services.AddComponent<game::LoadingWindowViewModel>();
    scope.enemies = enemies.get();
    scope.Build();
    factory = &scope.container().Resolve<game::LevelsFactory>();
  }

  // Turns the callback-based request into a blocking call by stepping frames until the callback
  // sets the flag. The lambda captures a local by reference, so the method must not return before
  // it has run.
  void Load() {
    bool done = false;
    factory->SpawnLevel(kLargestLevel, [&] { done = true; });
    while (!done) loop.Step(kDt);
  }
  // Waits the same way as Load and expects the level that Load brought in.
  void Unload() {
    bool done = false;
    factory->UnloadLevel(kLargestLevel, [&] { done = true; });
    while (!done) loop.Step(kDt);
  }

  engine::Loop loop;
  std::shared_ptr<game::AllEnemiesConfig> enemies;
  game::LevelsFactory* factory = nullptr;
};

// From the request to the callback: the frames of the load, activation, the check and the scope build.
void BM_LoadLevelScene(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    game.Load();
    // Unloading is untimed, yet each iteration needs it to start again without the level.
    state.PauseTiming();
    game.Unload();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadLevelScene)->Unit(benchmark::kMillisecond);

// The mirror of the load benchmark: the load is untimed preparation, and the time runs from the
// unload request to its callback.
void BM_UnloadLevelScene(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    state.PauseTiming();
    game.Load();
    state.ResumeTiming();
    game.Unload();
  }
}
BENCHMARK(BM_UnloadLevelScene)->Unit(benchmark::kMillisecond);

}  // namespace
