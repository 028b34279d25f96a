#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/rx/event.h"

namespace game {

class Player_Input;

// How the player's character is steered: an aim press, an aim release, a fire press, an attacking flag, a
// look value and a lock. The events are plain callback lists; each raise calls the handlers present when
// it began.
class IPlayerInput {
 public:
  virtual ~IPlayerInput() = default;

  // The character's own actions; null once the input has ended.
  virtual Player_Input* InputActions() = 0;
  virtual void SetInputActions(std::unique_ptr<Player_Input> actions) = 0;
  // The player asks to step out and aim / lets go of aiming / presses fire.
  virtual engine::rx::Event<>& AimPressDownEvent() = 0;
  virtual engine::rx::Event<>& AimPressUpEvent() = 0;
  virtual engine::rx::Event<>& FirePressEvent() = 0;
  // This frame's look movement in pixels (y up), or zero.
  virtual glm::vec2 LookInputValue() = 0;
  virtual void LockInputs() = 0;
  virtual void UnlockInputs() = 0;
  virtual bool IsInputLocked() const = 0;
  virtual void SetIsInputLocked(bool locked) = 0;
  // True while the fire button is held.
  virtual bool IsAttacking() const = 0;
  virtual void SetIsAttacking(bool attacking) = 0;
};

}  // namespace game
