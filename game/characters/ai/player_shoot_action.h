#pragma once
#include "game/characters/ai/character_shoot_action.h"
#include "game/characters/player_character_facade.h"

namespace game {

// The player's shooting while aiming: on touch it fires by itself whenever the weapons system allows a
// shot (the camera's centre on something damageable); with the mouse while the fire button is held,
// counting only presses made after the aim began.
class PlayerShootAction : public engine::graph::NarrowedTask<CharacterShootAction, PlayerCharacterFacade> {
 protected:
  void OnExecute() override;
  void OnUpdate() override;

 private:
  void PcAttack();
  void MobileAutoAttack();

  PlayerCharacterFacade* _playerFacade = nullptr;
};

}  // namespace game
