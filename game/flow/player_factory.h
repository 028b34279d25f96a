#pragma once
#include "engine/core/ref.h"
#include "engine/di/lifetime_scope.h"

namespace engine {
class Transform;
}
namespace engine::di {
class Resolver;
}

namespace game {

class PlayerCharacterFacade;
class LevelsFactory;
class CameraFeature;
class SdkFeature;
class HudWindowViewModel;
class PlayerConfig;

// Builds the level's player and the menu's preview player from the player template. A singleton of the
// root scope.
class PlayerFactory {
 public:
  // `scope` is the root scope: every character's scope hangs under it.
  explicit PlayerFactory(engine::di::LifetimeScope& scope) : _scope(&scope) {}

  void Inject(engine::di::Resolver& resolver);

  // The playing player at the player spawner, on its cover route, followed by the camera, its graph
  // running; it becomes the level's spawned player. Null, with an error, when it cannot be built.
  game::PlayerCharacterFacade* Create();
  // The menu's preview player at the preview spawn point: a complete player character that the camera
  // does not follow and whose graph never starts.
  game::PlayerCharacterFacade* CreateForPreview();
  // Removes the preview player at the end of this frame; nothing when there is none.
  void DestroyPreviewPlayer();

  // The players created last. They keep naming their character after it is destroyed (reading as null).
  engine::Ref<game::PlayerCharacterFacade> PlayerCharacterFacade;
  engine::Ref<game::PlayerCharacterFacade> PreviewPlayerCharacterFacade;

 private:
  // Steps 1 to 6 of both: the template built at `spawnPoint`'s pose.
  game::PlayerCharacterFacade* Build(const engine::Transform& spawnPoint, const char* who);

  engine::Ref<engine::di::LifetimeScope> _scope;
  const PlayerConfig* _playerConfig = nullptr;
  LevelsFactory* _levelsFactory = nullptr;
  engine::Ref<CameraFeature> _cameraFeature;
  SdkFeature* _sdkFeature = nullptr;
  engine::Ref<HudWindowViewModel> _hudWindowViewModel;
};

}  // namespace game
