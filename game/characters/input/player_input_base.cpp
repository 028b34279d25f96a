/*
 * Ends the actions from Dispose or from the destructor, whichever comes first; a second pass finds
 * the pointer null and returns.
 */
#include "game/characters/input/player_input_base.h"

#include "game/tools/game_extensions.h"

namespace game {

// The variant's part is already destroyed here, so its Deconstruct cannot be reached;
// PlayerMobileInput calls it from its own destructor.
PlayerInputBase::~PlayerInputBase() { EndActions(); }

void PlayerInputBase::Dispose() {
  Deconstruct();
  EndActions();
}

void PlayerInputBase::EndActions() {
  if (!_inputActions) return;
  _inputActions->Disable();
  _inputActions->Dispose();
  _inputActions.reset();
}

void PlayerInputBase::AimPressUpPerformed(const engine::input::ActionContext&) { _aimPressUpEvent.Invoke(); }

bool PlayerInputBase::CanLook() const { return !GameExtensions::IsPointerOverUIObject() && !_isInputLocked; }

}  // namespace game
