#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// Counters and balances read from a save may sit at the ends of the int range; arithmetic on them stops
// there instead of wrapping.
inline int SaturatingAdd(int a, int b) {
  const int64_t sum = int64_t{a} + b;
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int SaturatingSub(int a, int b) {
  const int64_t difference = int64_t{a} - b;
  return static_cast<int>(
      std::clamp<int64_t>(difference, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
