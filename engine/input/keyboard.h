#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/input/latched_button.h"

namespace engine::input {

// A key by its physical place on the keyboard (an SDL scancode), so bindings hold whatever the layout.
using Key = uint16_t;
inline constexpr int kKeyCount = 512;

// Control and key names match in any case.
bool SameIgnoringCase(std::string_view a, std::string_view b);

// The key named as a binding path names it ("space", "a", "1", "enter", "escape", "leftShift",
// "upArrow", "f1", ...; any case); false for a name it does not know.
bool KeyFromName(std::string_view name, Key& out);

// The keyboard as the actions and the developer tools see it.
class Keyboard {
 public:
  void Set(Key key, bool down) {
    if (key < kKeyCount) keys_[key].Set(down);
  }
  void Latch();

  // Held at this frame's latch / went down since the one before.
  bool pressed(Key key) const { return key < kKeyCount && keys_[key].pressed; }
  bool pressedThisFrame(Key key) const { return key < kKeyCount && keys_[key].pressedThisFrame; }
  const LatchedButton& key(Key key) const { return keys_[key < kKeyCount ? key : 0]; }

 private:
  std::array<LatchedButton, kKeyCount> keys_{};
};

}  // namespace engine::input
