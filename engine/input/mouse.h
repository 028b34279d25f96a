#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/input/latched_button.h"

namespace engine::input {

enum class MouseButton : uint8_t { Left, Right, Middle };
inline constexpr int kMouseButtonCount = 3;

// The mouse as the actions see it: its buttons, and its movement summed over the frame. Movement is in
// pixels with y positive upward (screen positions stay top-left, y down).
class Mouse {
 public:
  // `motion` is the movement in screen pixels (y down), as the platform reports it.
  void Move(glm::vec2 position, glm::vec2 motion);
  void Button(MouseButton button, bool down);
  void Latch();

  glm::vec2 position() const { return position_; }
  glm::vec2 delta() const { return delta_; }
  const LatchedButton& button(MouseButton b) const { return buttons_[static_cast<int>(b)]; }

 private:
  LatchedButton buttons_[kMouseButtonCount];
  glm::vec2 nextPosition_{0.0f};
  glm::vec2 motion_{0.0f};
  glm::vec2 position_{0.0f};  // latched
  glm::vec2 delta_{0.0f};
};

}  // namespace engine::input
