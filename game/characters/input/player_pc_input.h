#pragma once
#include "game/characters/input/player_input_base.h"

namespace engine::input {
class InputSystem;
}

namespace game {

// Mouse: the right button steps out to aim and letting it go steps back, the left button fires, and the
// mouse's movement looks around without any button.
class PlayerPCInput final : public PlayerInputBase {
 public:
  explicit PlayerPCInput(engine::input::InputSystem& input);

  // This frame's mouse (or drag) movement, unless over the UI or locked.
  glm::vec2 LookInputValue() override;

 private:
  void AimPressDownPerformed(const engine::input::ActionContext&);
  void FirePressPerformed(const engine::input::ActionContext&);
  void FirePressCanceled(const engine::input::ActionContext&);
};

}  // namespace game
