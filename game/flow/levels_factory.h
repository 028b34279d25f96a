#pragma once
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/routines.h"
#include "game/flow/level_scene_name.h"
#include "game/flow/scene_name.h"
#include "game/services/camera_feature.h"

namespace engine {
class Scene;
}
namespace engine::di {
class LifetimeScope;
class Resolver;
}  // namespace engine::di

namespace game {

class Level;
class SaveFeature;
class LoadingWindowViewModel;
struct AllEnemiesConfig;

// What the loading window shows for a scene load's progress: the load reports 0 .. 0.9 before it
// activates, so 0.9 is full.
float LoadingProgress(float loadProgress);

// Loads and unloads the level scenes and keeps the current Level. A singleton of the root scope. Loads
// and unloads run as routines on the shared runner and poll the engine once a frame.
class LevelsFactory : public ILevelCamerasProvider {
 public:
  explicit LevelsFactory(engine::di::LifetimeScope& scope);
  ~LevelsFactory() override;
  LevelsFactory(const LevelsFactory&) = delete;
  LevelsFactory& operator=(const LevelsFactory&) = delete;

  void Inject(engine::di::Resolver& resolver);

  // The level loaded last; null before the first load and once its scene has unloaded.
  game::Level* Level() const { return _level.Get(); }

  // Loads the scene of `levelId` additively from the next frame on and calls `OnLevelLoaded` once the
  // level's scope is built and its scene is active. A level without a scene wraps to the first one
  // (counting a loop and saving). A scene that fails to load or breaks the level check is logged, the
  // loading window closes and the app is asked to quit with 1; `OnLevelLoaded` is not called.
  void SpawnLevel(int levelId, std::function<void()> OnLevelLoaded = {});
  // Unloads the scene of `levelIdToUnload` from the next frame on, then calls `callAfterUnload`.
  void UnloadLevel(int levelIdToUnload, std::function<void()> callAfterUnload = {});
  // From the next frame on: when the build list holds the scene named by the text of `sceneName`, requests
  // its additive load under the root scope and calls `OnLevelLoaded` at once, without waiting for the
  // load; else does nothing. The parent override ends right after the request, before the scene
  // activates, so a scope in that scene does not take the root scope as its parent.
  void CreateSceneByType(SceneName sceneName, std::function<void()> OnLevelLoaded = {});
  // A load or an unload is under way (its callback has not run yet).
  bool IsBusy() const;

  bool GetLevelCameras(engine::Ref<engine::Camera>& camera,
                       engine::Ref<engine::VirtualCamera>& virtualCamera) override;

 private:
  engine::Routine SpawnLevelIE(int levelId, std::function<void()> onLevelLoaded);
  engine::Routine UnloadLevelIE(int levelIdToUnload, std::function<void()> callAfterUnload);
  bool Ready(engine::Scene& scene, const std::string& levelName);  // false: failed
  void Fail(const std::string& error);

  engine::Ref<SaveFeature> _saveFeature;
  engine::Ref<LoadingWindowViewModel> _loadingWindowViewModel;
  AllEnemiesConfig* _allEnemiesConfig = nullptr;  // for the level check; optional
  engine::di::LifetimeScope& _currentScope;       // the root scope
  engine::Ref<game::Level> _level;

  engine::Routines::Id _spawnRoutine = 0;
  engine::Routines::Id _unloadRoutine = 0;
  bool _loading = false;
  bool _unloading = false;
};

}  // namespace game
