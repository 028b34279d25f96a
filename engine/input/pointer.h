#pragma once
#include <glm/glm.hpp>

#include "engine/core/hooks.h"

union SDL_Event;

namespace engine::input {

class Pointer;

// Plays events into the pointer at the start of each frame (a scripted test run, a replay).
class PointerSource {
 public:
  virtual ~PointerSource() = default;
  virtual void Play(Pointer& pointer) = 0;
};

// The one pointer of the game: the left mouse button acts as a single touch. Events arrive at any time
// (the platform's event pump, a source) and are latched once a frame in the Input phase, so every reader
// in a frame sees the same state. Positions are screen pixels, origin top-left.
class Pointer {
 public:
  Pointer();  // inside a running frame context it latches itself in Phase::Input
  Pointer(const Pointer&) = delete;
  Pointer& operator=(const Pointer&) = delete;
  ~Pointer();

  // Platform events for the next latch.
  void Move(glm::vec2 position);
  void Down(glm::vec2 position);
  void Up(glm::vec2 position);
  void Wheel(float steps);  // positive scrolls up / away from the user
  // Mouse motion, left button and wheel events; anything else is ignored.
  void Feed(const SDL_Event& event);

  // A source played just before each latch; borrowed, null detaches.
  void SetSource(PointerSource* source) { source_ = source; }
  PointerSource* source() const { return source_; }

  // Makes the events gathered since the last latch this frame's state.
  void Latch();

  glm::vec2 position() const { return position_; }
  glm::vec2 delta() const { return delta_; }
  bool pressed() const { return pressed_; }
  bool pressedThisFrame() const { return pressedThisFrame_; }
  bool releasedThisFrame() const { return releasedThisFrame_; }
  float wheel() const { return wheel_; }

 private:
  PointerSource* source_ = nullptr;
  Hooks* hooks_ = nullptr;
  Hooks::Id hook_ = 0;

  // gathered
  glm::vec2 nextPosition_{0.0f};
  bool nextPressed_ = false;
  bool sawDown_ = false;
  bool sawUp_ = false;
  float nextWheel_ = 0;

  // latched
  glm::vec2 position_{0.0f};
  glm::vec2 delta_{0.0f};
  bool pressed_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  float wheel_ = 0;
};

// The running game's pointer (a frame-context service).
Pointer& CurrentPointer();

}  // namespace engine::input
