/*
 * Recovers transparency by comparing two renders of one frame; red alone decides the alpha that
 * divides all three colours.
 */
#include "game/tools/transparent_pixels.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace game {

namespace {

float Unit(uint8_t v) { return static_cast<float>(v) / 255.0f; }
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::array<uint8_t, 4> TransparentPixel(const uint8_t* overBlack, const uint8_t* overWhite) {
  // Red 51 over black and 153 over white give alpha 1 - 0.4 = 0.6, stored as 153, and red 0.2 /
  // 0.6, stored as 85.
  const float alpha = 1.0f - (Unit(overWhite[0]) - Unit(overBlack[0]));
  if (alpha <= 0) return {0, 0, 0, 0};
  return {Byte(Unit(overBlack[0]) / alpha), Byte(Unit(overBlack[1]) / alpha),
          Byte(Unit(overBlack[2]) / alpha), Byte(alpha)};
}

void ComposeTransparent(const std::vector<uint8_t>& overBlack, const std::vector<uint8_t>& overWhite,
                        std::vector<uint8_t>& out) {
  assert(overBlack.size() == overWhite.size());
  out.resize(overBlack.size());
  // A trailing group of fewer than four bytes is skipped.
  for (size_t i = 0; i + 3 < out.size(); i += 4) {
    const std::array<uint8_t, 4> p = TransparentPixel(&overBlack[i], &overWhite[i]);
    std::copy(p.begin(), p.end(), out.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace game
