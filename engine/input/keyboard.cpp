/*
 * Translates key names into SDL scancodes and latches the state of the keys. KeyFromName tries
 * single letters and digits first, then function keys, then the table of names, and writes its
 * result only on a match.
 */
#include "engine/input/keyboard.h"

#include <SDL2/SDL_scancode.h>

#include <cctype>

namespace engine::input {

namespace {

struct Named {
  std::string_view name;
  SDL_Scancode code;
};

constexpr Named kNamed[] = {
    {"space", SDL_SCANCODE_SPACE},         {"enter", SDL_SCANCODE_RETURN},
    {"escape", SDL_SCANCODE_ESCAPE},       {"tab", SDL_SCANCODE_TAB},
    {"backspace", SDL_SCANCODE_BACKSPACE}, {"delete", SDL_SCANCODE_DELETE},
    {"leftShift", SDL_SCANCODE_LSHIFT},    {"rightShift", SDL_SCANCODE_RSHIFT},
    {"leftCtrl", SDL_SCANCODE_LCTRL},      {"rightCtrl", SDL_SCANCODE_RCTRL},
    {"leftAlt", SDL_SCANCODE_LALT},        {"rightAlt", SDL_SCANCODE_RALT},
    {"upArrow", SDL_SCANCODE_UP},          {"downArrow", SDL_SCANCODE_DOWN},
    {"leftArrow", SDL_SCANCODE_LEFT},      {"rightArrow", SDL_SCANCODE_RIGHT},
};

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts are needed because std::tolower is undefined for negative char values other than
  // EOF.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool KeyFromName(std::string_view name, Key& out) {
  if (name.empty()) return false;
  if (name.size() == 1) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if (c >= 'a' && c <= 'z') {
      out = static_cast<Key>(SDL_SCANCODE_A + (c - 'a'));
      return true;
    }
    // SDL orders the digits 1 to 9 and then 0, so '3' is SDL_SCANCODE_1 + 2 and '0' needs its own
    // branch.
    if (c >= '1' && c <= '9') {
      out = static_cast<Key>(SDL_SCANCODE_1 + (c - '1'));
      return true;
    }
    if (c == '0') {
      out = SDL_SCANCODE_0;
      return true;
    }
  }
  if ((name[0] == 'f' || name[0] == 'F') && name.size() <= 3) {
    int n = 0;
    // "f12" goes 1, 12. A non-digit drops n to -100, and the one digit that can still follow
    // leaves it negative, so "fa1" is no function key.
    for (char c : name.substr(1)) n = std::isdigit(static_cast<unsigned char>(c)) ? n * 10 + (c - '0') : -100;
    if (n >= 1 && n <= 12) {
      out = static_cast<Key>(SDL_SCANCODE_F1 + (n - 1));
      return true;
    }
  }
  for (const Named& k : kNamed)
    if (SameIgnoringCase(k.name, name)) {
      out = static_cast<Key>(k.code);
      return true;
    }
  return false;
}

void Keyboard::Latch() {
  // Unchanged keys are latched too, or their this-frame flags would stay set after the frame of
  // the change.
  for (LatchedButton& k : keys_) k.Latch();
}

}  // namespace engine::input
