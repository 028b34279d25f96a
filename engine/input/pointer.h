#pragma once
#include <glm/glm.hpp>

#include "engine/input/latched_button.h"

namespace engine::input {

// The one pointer of the game: the screen's primary touch. On a desktop the left mouse button acts as
// that one finger; between touches it follows the mouse, so the UI sees hovers. Events arrive at any time
// (the platform's event pump, a source) through the InputSystem, which latches them once a frame in the
// Input phase, so every reader in a frame sees the same state. Positions are screen pixels, origin
// top-left.
class Pointer {
 public:
  Pointer() = default;
  Pointer(const Pointer&) = delete;
  Pointer& operator=(const Pointer&) = delete;

  // Events for the next latch.
  void Move(glm::vec2 position);
  void Down(glm::vec2 position);
  void Up(glm::vec2 position);
  void Wheel(float steps);  // positive scrolls up / away from the user

  // Makes the events gathered since the last latch this frame's state.
  void Latch();

  glm::vec2 position() const { return position_; }
  glm::vec2 delta() const { return delta_; }
  bool pressed() const { return press_.pressed; }
  bool pressedThisFrame() const { return press_.pressedThisFrame; }
  bool releasedThisFrame() const { return press_.releasedThisFrame; }
  float wheel() const { return wheel_; }

 private:
  LatchedButton press_;
  glm::vec2 nextPosition_{0.0f};
  float nextWheel_ = 0;
  glm::vec2 position_{0.0f};  // latched
  glm::vec2 delta_{0.0f};
  float wheel_ = 0;
};

}  // namespace engine::input
