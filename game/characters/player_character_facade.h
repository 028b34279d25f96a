#pragma once
#include "engine/core/ref.h"
#include "game/characters/character_facade.h"

namespace game {

class PlayerCharacterModel;
class PlayerCameraSystem;
class IPlayerInput;
class HudWindowViewModel;

// The player's facade: its camera system, its input and the HUD it drives.
class PlayerCharacterFacade : public CharacterFacade {
 public:
  void Inject(engine::di::Resolver& resolver) override;

  game::PlayerCharacterModel* PlayerCharacterModel = nullptr;
  PlayerCameraSystem* CameraSystem = nullptr;
  IPlayerInput* PlayerInput = nullptr;
  engine::Ref<game::HudWindowViewModel> HudWindowViewModel;  // of the root scene
};

}  // namespace game
