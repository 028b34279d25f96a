/*
 * Gathers mouse events as they arrive and publishes them at each Latch.
 */
#include "engine/input/mouse.h"

namespace engine::input {

void Mouse::Move(glm::vec2 position, glm::vec2 motion) {
  nextPosition_ = position;
  motion_ += motion;
}

void Mouse::Button(MouseButton button, bool down) { buttons_[static_cast<int>(button)].Set(down); }

void Mouse::Latch() {
  position_ = nextPosition_;
  // Motion (3, 5) in screen pixels becomes delta (3, -5).
  delta_ = {motion_.x, -motion_.y};
  motion_ = glm::vec2(0.0f);
  for (LatchedButton& b : buttons_) b.Latch();
}

}  // namespace engine::input
