/*
 * Turns the player's aim press and release into state switches: a press in cover leads to Aim, a
 * release while aiming leads to BackToCover. Each task subscribes in OnExecute and keeps the
 * subscription in a field until OnStop.
 */
#include "game/characters/ai/player_transition_actions.h"

#include "game/characters/input/i_player_input.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"

namespace game {

void PlayerInCoverTransitionAction::SwitchStateToAim() {
  agent().StateSystem->SwitchState(CharacterStateType::Aim);
}

void PlayerInCoverTransitionAction::OnExecute() {
  PlayerCharacterFacade& player = agent();
  if (!player.WeaponsSystem->CheckHaveAmmo()) player.StateSystem->SwitchState(CharacterStateType::Reload);
  // The graph stops this task before the character's input goes, and the stop ends the subscription.
  _aimPressDown = player.PlayerInput->AimPressDownEvent().Subscribe([this] { SwitchStateToAim(); });
}

// The handler captures this task, so the subscription must end with the run; otherwise a press in
// another state would still switch to Aim.
void PlayerInCoverTransitionAction::OnStop() { _aimPressDown.Dispose(); }

void PlayerAimTransitionAction::SwitchStateToBackToCover() {
  agent().StateSystem->SwitchState(CharacterStateType::BackToCover);
}

void PlayerAimTransitionAction::OnExecute() {
  _aimPressUp = agent().PlayerInput->AimPressUpEvent().Subscribe([this] { SwitchStateToBackToCover(); });
}

void PlayerAimTransitionAction::OnStop() { _aimPressUp.Dispose(); }

}  // namespace game
