#pragma once
#include "game/characters/cover/character_cover_system.h"

namespace game {

class PlayerCameraSystem;

// The player's: taking cover also switches to the idle camera of the point's side.
class PlayerCharacterCoverSystem final : public CharacterCoverSystem {
 public:
  void Inject(engine::di::Resolver& resolver);

  void GoToCover() override;

 private:
  PlayerCameraSystem* _cameraSystem = nullptr;
};

}  // namespace game
