/*
 * Collects pointer events into pending fields, which Latch turns into the state the getters
 * report.
 */
#include "engine/input/pointer.h"

#include "engine/input/input_system.h"

namespace engine::input {

void Pointer::Move(glm::vec2 position) { nextPosition_ = position; }

void Pointer::Down(glm::vec2 position) {
  nextPosition_ = position;
  press_.Set(true);
}

void Pointer::Up(glm::vec2 position) {
  nextPosition_ = position;
  press_.Set(false);
}

void Pointer::Wheel(float steps) { nextWheel_ += steps; }

void Pointer::Latch() {
  // Taken before position_ is overwritten, or the delta would always be zero.
  delta_ = nextPosition_ - position_;
  position_ = nextPosition_;
  press_.Latch();
  wheel_ = nextWheel_;
  nextWheel_ = 0;
}

}  // namespace engine::input
