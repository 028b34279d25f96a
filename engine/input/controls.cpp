/*
 * Connects binding paths to device state. ParseControlPath turns a path into a Control, a kind
 * plus an index, and Sample later turns that Control into the frame's values without touching the
 * text again. Neither keeps state of its own; Sample reads what the devices of the InputSystem
 * latched, so it belongs after the latch.
 */
#include "engine/input/controls.h"

#include "engine/input/input_system.h"

namespace engine::input {

namespace {

// A tap ends the frame up, so now is 0 and the samples are 1, 0. A let-go and press again ends it
// down and gives 0, 1. With at most one change the state at the latch is enough, and count stays
// 1.
ControlSamples Button(const LatchedButton& b) {
  ControlSamples s;
  const float now = b.pressed ? 1.0f : 0.0f;
  if (b.pressedThisFrame && b.releasedThisFrame) {
    s.values[0] = glm::vec2(1.0f - now, 0);  // the state between the two changes
    s.values[1] = glm::vec2(now, 0);
    s.count = 2;
  } else {
    s.values[0] = glm::vec2(now, 0);
  }
  return s;
}

}  // namespace

bool ParseControlPath(std::string_view path, Control& out) {
  using K = Control::Kind;
  struct Named {
    std::string_view device, control;
    Control is;
  };
  static constexpr Named kNamed[] = {
      {"<Touchscreen>", "press", {K::TouchPress, 0}},
      {"<Touchscreen>", "primaryTouch/press", {K::TouchPress, 0}},
      {"<Touchscreen>", "delta", {K::TouchDelta, 0}},
      {"<Touchscreen>", "primaryTouch/delta", {K::TouchDelta, 0}},
      {"<Mouse>", "leftButton", {K::MouseButton, static_cast<uint16_t>(MouseButton::Left)}},
      {"<Mouse>", "rightButton", {K::MouseButton, static_cast<uint16_t>(MouseButton::Right)}},
      {"<Mouse>", "middleButton", {K::MouseButton, static_cast<uint16_t>(MouseButton::Middle)}},
      {"<Mouse>", "delta", {K::MouseDelta, 0}},
  };
  // Only the first slash splits, so "<Touchscreen>/primaryTouch/press" keeps "primaryTouch/press"
  // whole as its control.
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return false;
  const std::string_view device = path.substr(0, slash), control = path.substr(slash + 1);
  if (SameIgnoringCase(device, "<Keyboard>")) {
    Key key = 0;
    if (!KeyFromName(control, key)) return false;
    out = {K::Key, key};
    return true;
  }
  for (const Named& n : kNamed)
    if (SameIgnoringCase(device, n.device) && SameIgnoringCase(control, n.control)) {
      out = n.is;
      return true;
    }
  return false;
}

ControlSamples Sample(const Control& control, const InputSystem& input) {
  switch (control.kind) {
    case Control::Kind::TouchPress: {
      const Pointer& p = input.pointer();
      LatchedButton b;
      b.pressed = p.pressed();
      b.pressedThisFrame = p.pressedThisFrame();
      b.releasedThisFrame = p.releasedThisFrame();
      return Button(b);
    }
    // In the frame of the release pressed() is already false, so releasedThisFrame() keeps the
    // last stretch of movement. The sign of y is turned: a delta of (3, 4) is sampled as (3, -4).
    case Control::Kind::TouchDelta: {
      const Pointer& p = input.pointer();
      ControlSamples s;
      // A touch that begins this frame has not moved yet: the pointer's jump to it is no movement.
      const bool touching = p.pressed() || p.releasedThisFrame();
      if (touching && !p.pressedThisFrame()) s.values[0] = {p.delta().x, -p.delta().y};
      return s;
    }
    case Control::Kind::MouseButton:
      return Button(input.mouse().button(static_cast<MouseButton>(control.index)));
    case Control::Kind::MouseDelta: {
      ControlSamples s;
      s.values[0] = input.mouse().delta();
      return s;
    }
    case Control::Kind::Key:
      return Button(input.keyboard().key(control.index));
  }
  // Reached only for a kind outside the enum; reads as one sample at rest.
  return {};
}

}  // namespace engine::input
