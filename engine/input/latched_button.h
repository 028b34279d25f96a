#pragma once

namespace engine::input {

// A button as events change it and as a frame sees it: held at the latch, and whether it went down or up
// since the latch before (both for a tap, or a let-go and press again, within one frame).
struct LatchedButton {
  void Set(bool down) {
    if (down == next) return;  // a second down without an up is the same press
    next = down;
    (down ? sawDown : sawUp) = true;
  }
  void Latch() {
    pressed = next;
    pressedThisFrame = sawDown;
    releasedThisFrame = sawUp;
    sawDown = sawUp = false;
  }

  bool next = false, sawDown = false, sawUp = false;                          // gathered
  bool pressed = false, pressedThisFrame = false, releasedThisFrame = false;  // latched
};

}  // namespace engine::input
