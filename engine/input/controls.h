#pragma once
#include <cmath>
#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/input/keyboard.h"

namespace engine::input {

class InputSystem;

// A control a binding reads, named by its path: "<Touchscreen>/press" (also "<Touchscreen>/primaryTouch/
// press"), "<Touchscreen>/delta" ("…/primaryTouch/delta"), "<Mouse>/leftButton", "<Mouse>/rightButton",
// "<Mouse>/middleButton", "<Mouse>/delta", "<Keyboard>/space" and the other key names. Names match in
// any case. The touchscreen is the primary touch (the Pointer).
struct Control {
  enum class Kind : uint8_t { TouchPress, TouchDelta, MouseButton, MouseDelta, Key };
  Kind kind = Kind::TouchPress;
  uint16_t index = 0;  // the mouse button or the key

  bool isButton() const { return kind != Kind::TouchDelta && kind != Kind::MouseDelta; }
  friend bool operator==(const Control&, const Control&) = default;
};

// False for a path naming no control we have.
bool ParseControlPath(std::string_view path, Control& out);

// What a control did in this frame, as the actions take it: up to two values in order, so a button that
// went down and up within the frame is seen pressed, then released. Movement is pixels this frame, y up.
struct ControlSamples {
  glm::vec2 values[2]{};
  int count = 1;
  glm::vec2 last() const { return values[count - 1]; }
};
ControlSamples Sample(const Control& control, const InputSystem& input);

// How far a value is from rest: a button's value, a movement's length.
inline float Magnitude(glm::vec2 v) { return v.y == 0 ? std::abs(v.x) : glm::length(v); }

}  // namespace engine::input
