/*
 * Binds the mouse actions to the shared events and the attacking flag. The lock is tested when a
 * press arrives, so a press made while locked is dropped, not kept for later.
 */
#include "game/characters/input/player_pc_input.h"

#include "engine/input/action.h"

namespace game {

PlayerPCInput::PlayerPCInput(engine::input::InputSystem& input) {
  _inputActions = std::make_unique<Player_Input>(input);
  _inputActions->Enable();
  const Player_Input::PlayerActions& p = _inputActions->Player;
  // These handlers capture this and need no subscription to dispose, because the actions belong to
  // this input and are destroyed with it.
  p.AimMouse->performed.Add([this](const auto& c) { AimPressDownPerformed(c); });
  p.AimPressUp->performed.Add([this](const auto& c) { AimPressUpPerformed(c); });
  p.FirePress->performed.Add([this](const auto& c) { FirePressPerformed(c); });
  p.FirePress->canceled.Add([this](const auto& c) { FirePressCanceled(c); });
}

void PlayerPCInput::AimPressDownPerformed(const engine::input::ActionContext&) {
  if (!_isInputLocked) _aimPressDownEvent.Invoke();
}

void PlayerPCInput::FirePressPerformed(const engine::input::ActionContext&) {
  if (_isInputLocked) return;
  // Set before the event is raised, so a handler that asks IsAttacking already gets true.
  _isAttacking = true;
  _firePressEvent.Invoke();
}

void PlayerPCInput::FirePressCanceled(const engine::input::ActionContext&) {
  if (!_isInputLocked) _isAttacking = false;
}

glm::vec2 PlayerPCInput::LookInputValue() {
  if (!_inputActions || !CanLook()) return glm::vec2(0.0f);
  return _inputActions->Player.LookDelta->ReadVector2();
}

}  // namespace game
