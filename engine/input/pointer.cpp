#include "engine/input/pointer.h"

#include <SDL2/SDL_events.h>

#include "engine/core/frame_context.h"

namespace engine::input {

Pointer::Pointer() {
  if (!HasFrame()) return;
  hooks_ = &Frame().hooks;
  hook_ = hooks_->Add(Phase::Input, [this] {
    if (source_) source_->Play(*this);
    Latch();
  });
}

Pointer::~Pointer() {
  if (hooks_) hooks_->Remove(hook_);
}

void Pointer::Move(glm::vec2 position) { nextPosition_ = position; }

void Pointer::Down(glm::vec2 position) {
  nextPosition_ = position;
  if (nextPressed_) return;  // a second down without an up is the same touch
  nextPressed_ = true;
  sawDown_ = true;
}

void Pointer::Up(glm::vec2 position) {
  nextPosition_ = position;
  if (!nextPressed_) return;
  nextPressed_ = false;
  sawUp_ = true;
}

void Pointer::Wheel(float steps) { nextWheel_ += steps; }

void Pointer::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      Move({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        Down({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        Up({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      break;
    case SDL_MOUSEWHEEL: {
      float y = static_cast<float>(event.wheel.y);
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      Wheel(y);
      break;
    }
    default:
      break;
  }
}

void Pointer::Latch() {
  delta_ = nextPosition_ - position_;
  position_ = nextPosition_;
  pressed_ = nextPressed_;
  pressedThisFrame_ = sawDown_;
  releasedThisFrame_ = sawUp_;
  wheel_ = nextWheel_;
  sawDown_ = sawUp_ = false;
  nextWheel_ = 0;
}

Pointer& CurrentPointer() { return Frame().Service<Pointer>(); }

}  // namespace engine::input
