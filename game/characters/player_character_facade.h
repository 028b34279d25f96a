#pragma once
#include "engine/core/ref.h"
#include "game/characters/character_facade.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class PlayerCharacterModel;
class PlayerCameraSystem;
class IPlayerInput;
class HudWindowViewModel;

// The player's facade (the playing player and the menu's preview): its camera system, its input and the
// HUD it drives.
class PlayerCharacterFacade final : public CharacterFacade {
 public:
  void Inject(engine::di::Resolver& resolver) override;

  game::PlayerCharacterModel* PlayerCharacterModel = nullptr;
  PlayerCameraSystem* CameraSystem = nullptr;
  IPlayerInput* PlayerInput = nullptr;
  // The same object as WeaponsSystem.
  ICharacterWeaponsSystem* CharacterWeaponsSystem = nullptr;
  engine::Ref<game::HudWindowViewModel> HudWindowViewModel;  // of the root scene

  // "PlayerCharacterFacade": {}
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game
