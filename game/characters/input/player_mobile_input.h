#pragma once
#include "engine/rx/subscription.h"
#include "game/characters/input/player_input_base.h"

namespace engine::input {
class InputSystem;
}

namespace game {

class HudWindowViewModel;

// Touch: the HUD's go-to-aim area steps out to aim, the end of the screen's primary touch lets go of it,
// and a finger dragged outside the UI looks around.
class PlayerMobileInput final : public PlayerInputBase {
 public:
  PlayerMobileInput(HudWindowViewModel& hudWindowViewModel, engine::input::InputSystem& input);
  ~PlayerMobileInput() override;

  // While the finger is down and not over the UI, and the input is not locked: this frame's drag.
  glm::vec2 LookInputValue() override;

 protected:
  // Ends the subscription to the HUD's application-long go-to-aim command.
  void Deconstruct() override;

 private:
  HudWindowViewModel* _hudWindowViewModel;  // a root-scope instance: outlives the input
  engine::rx::Subscription _disposable;
};

}  // namespace game
