#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace game {

// A pixel's colour and coverage from the same frame drawn over black and over white: alpha is 1 minus how
// much brighter its red is over white; the colour is the over-black one divided by alpha. Both are
// clamped to 0..1 before the 8-bit conversion; alpha ≤ 0 is fully transparent (0, 0, 0, 0).
std::array<uint8_t, 4> TransparentPixel(const uint8_t* overBlack, const uint8_t* overWhite);

// The same for whole RGBA8 images of one size into `out` (resized to match).
void ComposeTransparent(const std::vector<uint8_t>& overBlack, const std::vector<uint8_t>& overWhite,
                        std::vector<uint8_t>& out);

}  // namespace game
