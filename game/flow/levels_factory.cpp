#include "game/flow/levels_factory.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/lifetime_scope.h"
#include "engine/di/resolver.h"
#include "engine/di/scope_registry.h"
#include "game/data/configs/all_enemies_config.h"
#include "game/flow/level.h"
#include "game/flow/level_check.h"
#include "game/flow/level_lifetime_scope.h"
#include "game/services/save_feature.h"
#include "game/tools/game_extensions.h"
#include "game/tools/saturating.h"
#include "game/ui/loading_window_view_model.h"

namespace game {

float LoadingProgress(float loadProgress) { return std::clamp(loadProgress / 0.9f, 0.0f, 1.0f); }

LevelsFactory::LevelsFactory(engine::di::LifetimeScope& scope) : _currentScope(scope) {}

LevelsFactory::~LevelsFactory() {
  // The routines use this factory at every step; they must not outlive it.
  if (!engine::HasFrame()) return;
  engine::Frame().routines.Stop(_spawnRoutine);
  engine::Frame().routines.Stop(_unloadRoutine);
}

void LevelsFactory::Inject(engine::di::Resolver& resolver) {
  _saveFeature = &resolver.Resolve<SaveFeature>();
  _loadingWindowViewModel = &resolver.Resolve<LoadingWindowViewModel>();
  _allEnemiesConfig = resolver.TryResolve<AllEnemiesConfig>();
}

bool LevelsFactory::IsBusy() const {
  const engine::Routines& routines = engine::Frame().routines;
  // A routine that failed half-way is no longer running, so it does not hold the factory busy.
  return (_loading && routines.Running(_spawnRoutine)) || (_unloading && routines.Running(_unloadRoutine));
}

void LevelsFactory::SpawnLevel(int levelId, std::function<void()> OnLevelLoaded) {
  _loading = true;
  _spawnRoutine = engine::Frame().routines.Start(SpawnLevelIE(levelId, std::move(OnLevelLoaded)));
}

void LevelsFactory::UnloadLevel(int levelIdToUnload, std::function<void()> callAfterUnload) {
  _unloading = true;
  _unloadRoutine = engine::Frame().routines.Start(UnloadLevelIE(levelIdToUnload, std::move(callAfterUnload)));
}

namespace {

// Uses nothing of the factory: the root scope lives as long as the game.
engine::Routine CreateSceneByTypeIE(engine::di::LifetimeScope& rootScope, SceneName sceneName,
                                    std::function<void()> onLevelLoaded) {
  co_await engine::NextFrame{};
  const std::string levelName = SceneNameText(sceneName);
  if (!GameExtensions::IsSceneExists(levelName)) co_return;
  {
    engine::di::ParentOverride parentOverride(rootScope);
    engine::Frame().scenes.LoadSceneAsync(levelName, engine::LoadMode::Additive);
  }
  if (onLevelLoaded) onLevelLoaded();
}

}  // namespace

void LevelsFactory::CreateSceneByType(SceneName sceneName, std::function<void()> OnLevelLoaded) {
  engine::Frame().routines.Start(CreateSceneByTypeIE(_currentScope, sceneName, std::move(OnLevelLoaded)));
}

bool LevelsFactory::GetLevelCameras(engine::Ref<engine::Camera>& camera,
                                    engine::Ref<engine::VirtualCamera>& virtualCamera) {
  game::Level* level = _level.Get();
  if (!level) return false;
  camera = level->Camera;
  virtualCamera = level->VirtualCamera;
  return true;
}

engine::Routine LevelsFactory::SpawnLevelIE(int levelId, std::function<void()> onLevelLoaded) {
  // The routine's steps run on the runner's frame ticks, starting with the next one.
  co_await engine::NextFrame{};
  std::string levelName = LevelSceneName(levelId);
  if (!GameExtensions::IsSceneExists(levelName)) {
    LevelSaveData& data = _saveFeature->GetLevelSaveData();
    data.CurrentLevel.SetValue(0);
    data.LevelsLoopsAmount.SetValue(SaturatingAdd(data.LevelsLoopsAmount.Value(), 1));
    _saveFeature->SaveGame();
    levelName = LevelSceneName(data.CurrentLevel.Value());
  }

  auto loaded = std::make_shared<engine::Ref<engine::Scene>>();
  std::shared_ptr<const engine::SceneOperation> load;
  {
    // Held until the load is done: the level's scope is created while the scene activates and takes the
    // root scope as its parent then. The guard also ends when this routine is abandoned or fails.
    engine::di::ParentOverride parentOverride(_currentScope);
    load = engine::Frame().scenes.LoadSceneAsync(levelName, engine::LoadMode::Additive,
                                                 [loaded](engine::Scene& scene) { *loaded = &scene; });
    while (!load->isDone) {
      if (LoadingWindowViewModel* window = _loadingWindowViewModel.Get())
        window->ProgressPersents.SetValue(LoadingProgress(load->progress));
      co_await engine::NextFrame{};
    }
  }

  engine::Scene* scene = loaded->Get();
  _loading = false;
  if (!scene) {
    Fail(fmt::format("Level scene '{}' did not load: {}", levelName, load->error));
    co_return;
  }
  if (!Ready(*scene, levelName)) co_return;
  // Last: the callback may start the next step of the game flow.
  if (onLevelLoaded) onLevelLoaded();
}

void LevelsFactory::Fail(const std::string& error) {
  // The start-up check passed these files, so the disk changed under the game: it cannot go on, and
  // waiting behind the loading window would never end.
  engine::log::Error("{}; the game stops", error);
  if (LoadingWindowViewModel* window = _loadingWindowViewModel.Get()) window->Close();
  engine::Frame().Quit(1);
}

bool LevelsFactory::Ready(engine::Scene& scene, const std::string& levelName) {
  engine::SceneManager& scenes = engine::Frame().scenes;
  const std::string file = scenes.ScenePath(levelName);
  game::Level* level = nullptr;
  LevelLifetimeScope* scope = nullptr;
  for (engine::Object* root : scene.rootObjects()) {
    if (!level) level = root->GetComponentInChildren<game::Level>(true);
    if (!scope) scope = root->GetComponentInChildren<LevelLifetimeScope>(true);
  }
  _level = level;
  const std::vector<std::string> problems = CheckLevelScene(scene, _allEnemiesConfig, file);
  if (!problems.empty()) {
    for (size_t i = 0; i + 1 < problems.size(); ++i) engine::log::Error("{}", problems[i]);
    Fail(problems.back());
    return false;
  }
  if (scope) {
    try {
      scope->Build();
    } catch (const std::exception& e) {
      engine::log::Error("Level scope of '{}' failed to build: {}", levelName, e.what());
    }
  }
  scenes.SetActiveScene(scene);
  return true;
}

engine::Routine LevelsFactory::UnloadLevelIE(int levelIdToUnload, std::function<void()> callAfterUnload) {
  co_await engine::NextFrame{};
  const std::string levelName = LevelSceneName(levelIdToUnload);
  if (engine::Scene* scene = engine::Frame().scenes.GetSceneByName(levelName)) {
    std::shared_ptr<const engine::SceneOperation> unload = engine::Frame().scenes.UnloadSceneAsync(*scene);
    while (!unload->isDone) co_await engine::NextFrame{};
  } else {
    engine::log::Warning("Level scene '{}' is not loaded; nothing to unload", levelName);
  }
  _unloading = false;
  if (callAfterUnload) callAfterUnload();
}

}  // namespace game
