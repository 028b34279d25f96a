/*
 * Runs the base shooting task first, then two firing paths that IsMobileInput makes exclusive, so
 * at most one of them calls Attack in an update.
 */
#include "game/characters/ai/player_shoot_action.h"

#include "game/characters/input/i_player_input.h"
#include "game/characters/player_character_model.h"

namespace game {

void PlayerShootAction::OnExecute() {
  CharacterShootAction::OnExecute();
  _playerFacade = &agent();
  // Drops a press left from before the aim.
  _playerFacade->PlayerInput->SetIsAttacking(false);
}

void PlayerShootAction::OnUpdate() {
  CharacterShootAction::OnUpdate();
  PcAttack();
  MobileAutoAttack();
}

void PlayerShootAction::PcAttack() {
  if (!_playerFacade->PlayerCharacterModel->IsMobileInput() && _playerFacade->PlayerInput->IsAttacking())
    Attack();
}

void PlayerShootAction::MobileAutoAttack() {
  if (_playerFacade->PlayerCharacterModel->IsMobileInput()) Attack();
}

}  // namespace game
