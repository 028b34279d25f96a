/*
 * Reads a colour from JSON, as a hex string or an array of three or four numbers, and reports
 * other shapes through the reader's Fail. Both forms start from alpha 1, so a colour given without
 * alpha is opaque.
 */
#include "engine/render/color_io.h"

#include <cctype>
#include <string>

namespace engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const int lower = std::tolower(static_cast<unsigned char>(c));
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

}  // namespace

void Read(const io::Reader& r, Color& out) {
  if (r.json().is_string()) {
    const std::string s = r.json().get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
      r.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
      const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
      if (hi < 0 || lo < 0) r.Fail("'" + s + "' is not a hex colour");
      // Each digit pair is one channel: "#ff8000" gives 1, 128 / 255 (about 0.5) and 0.
      v[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {v[0], v[1], v[2], v[3]};
    return;
  }
  if (!r.IsArray() || (r.size() != 3 && r.size() != 4))
    r.Fail("expected a colour [r, g, b], [r, g, b, a] or \"#rrggbb\"");
  float v[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < r.size(); ++i) v[i] = r.At(i).As<float>();
  out = {v[0], v[1], v[2], v[3]};
}

}  // namespace engine
