/*
 * Feeds the shared aim events from a HUD command and a touch action, while look movement is read
 * on demand. FirePress is not bound here, so the attacking flag changes through SetIsAttacking
 * alone.
 */
#include "game/characters/input/player_mobile_input.h"

#include "engine/input/action.h"
#include "game/ui/hud/hud_window_view_model.h"

namespace game {

PlayerMobileInput::PlayerMobileInput(HudWindowViewModel& hudWindowViewModel,
                                     engine::input::InputSystem& input) {
  _inputActions = std::make_unique<Player_Input>(input);
  _inputActions->Enable();
  _hudWindowViewModel = &hudWindowViewModel;
  _disposable = hudWindowViewModel.GoToAimCommand.Subscribe([this] {
    if (!_isInputLocked) _aimPressDownEvent.Invoke();
  });
  _inputActions->Player.AimPressUp->performed.Add([this](const auto& c) { AimPressUpPerformed(c); });
}

// Covers an input destroyed without Dispose, since the HUD command's handler captures this.
PlayerMobileInput::~PlayerMobileInput() { Deconstruct(); }

void PlayerMobileInput::Deconstruct() { _disposable.Dispose(); }

glm::vec2 PlayerMobileInput::LookInputValue() {
  // The null test comes first because Player cannot be reached once EndActions has run.
  if (!_inputActions || !CanLook() || !_inputActions->Player.LookHold->IsPressed()) return glm::vec2(0.0f);
  return _inputActions->Player.LookDelta->ReadVector2();
}

}  // namespace game
