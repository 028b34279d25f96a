// The platform's events into the input system.
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_touch.h>

#include "engine/input/input_system.h"

namespace engine::input {

namespace {

// Returns false for any other button and leaves `out` unset, so the caller must check the result
// before using it.
bool ToButton(Uint8 sdl, MouseButton& out) {
  switch (sdl) {
    case SDL_BUTTON_LEFT:
      out = MouseButton::Left;
      return true;
    case SDL_BUTTON_RIGHT:
      out = MouseButton::Right;
      return true;
    case SDL_BUTTON_MIDDLE:
      out = MouseButton::Middle;
      return true;
    default:
      return false;
  }
}

}  // namespace

void InputSystem::Feed(const SDL_Event& e, glm::ivec2 windowSize) {
  const glm::vec2 window(windowSize);
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // SDL can also report a touch as mouse events. Those copies are dropped here, since the
      // finger cases below already deliver the touch.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      MouseMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)},
                {static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)});
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      MouseButton b;
      if (e.button.which == SDL_TOUCH_MOUSEID || !ToButton(e.button.button, b)) return;
      MouseButtonChange(b, e.type == SDL_MOUSEBUTTONDOWN,
                        {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      float y = static_cast<float>(e.wheel.y);
      // SDL reports the opposite sign when the direction is flipped; negating it keeps positive as
      // up.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      Wheel(y);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The mirror case: touches that SDL made from the mouse, which has already been handled as a
      // mouse.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      // SDL gives finger positions as fractions of the window: (0.5, 0.25) in a 1280 by 720 window
      // becomes (640, 180).
      const glm::vec2 at = glm::vec2(e.tfinger.x, e.tfinger.y) * window;
      const int64_t finger = static_cast<int64_t>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN)
        FingerDown(finger, at);
      else if (e.type == SDL_FINGERMOTION)
        FingerMove(finger, at);
      else
        FingerUp(finger, at);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat of a held key is not a change of state.
      if (e.key.repeat) return;
      KeyChange(static_cast<Key>(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
      return;
    default:
      return;
  }
}

}  // namespace engine::input
