#pragma once
#include <memory>

#include "game/characters/builders/character_builder.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class PlayerCharacterModel;

// The scope of the player's template: the playing player and the menu's preview player. Adds the player's
// model, cover, weapons and stats systems, its camera system and its input (touch or mouse) to every
// character's registrations. The player's configuration is the root scope's PlayerConfig.
class PlayerCharacterBuilder final : public CharacterBuilder {
 public:
  PlayerCharacterBuilder();
  ~PlayerCharacterBuilder() override;

  PlayerCharacterBuilder& SetIsMobileInput(bool isMobileInput);
  // The HUD's health bar.
  PlayerCharacterBuilder& SetCharacterHpBarModel(engine::Ref<game::CharacterHpBarViewModel> hpBar);

  // What the player's main virtual camera follows and looks at.
  engine::Ref<engine::Transform> _cameraFollowTarget;

  // "PlayerCharacterBuilder": {"_characterAnimsHandler": "Player/Body", "_characterFacade": "Player",
  //   "_ragdollColliders": ["Player/Body/Spline1", ...], "_transform": "Player",
  //   "_shootAimPoint": "Player/ShootAimPoint", "_shootToPoint": "Player/ShootToPoint",
  //   "_weaponsSpawnContainer": "Player/Body/.../WeaponSocket", "_animator": "Player/Body",
  //   "_navMeshAgent": "Player", "_aimSolver": "Player/Body", "_recoil": "Player/Body",
  //   "_ragdoll": "Player/Body", "_behaviourTreeOwner": "Player", "_cameraFollowTarget":
  //   "Player/CameraTarget"}
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  void Configure(engine::di::Builder& builder) override;
  ICharacterConfig& CharacterConfig() override;

 private:
  // Step 16: the input variant by the mobile flag.
  void RegisterInput(engine::di::Builder& builder);

  bool _isMobileInput = false;
  std::unique_ptr<PlayerCharacterModel> _playerModel;
};

}  // namespace game
