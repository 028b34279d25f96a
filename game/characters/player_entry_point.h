#pragma once
#include "engine/di/entry_points.h"

namespace engine::di {
class Resolver;
}

namespace game {

class PlayerCameraSystem;

// The player's own entry point, after every character's: its camera system.
class PlayerEntryPoint final : public engine::di::IInitializable, public engine::di::ITickable {
 public:
  void Inject(engine::di::Resolver& resolver);

  void Initialize() override;
  void Tick() override;

 private:
  PlayerCameraSystem* _playerCameraSystem = nullptr;
};

}  // namespace game
