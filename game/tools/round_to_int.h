#pragma once
#include <cmath>
#include <limits>

namespace game {

// Whole numbers shown or stored (ammunition, damage numbers, prices): nearest, ties to even (2.5 gives 2,
// 3.5 gives 4). A value that is not finite gives 0; one beyond the int range stops at its end.
inline int RoundToInt(double value) {
  if (!std::isfinite(value)) return 0;
  const double r = std::nearbyint(value);
  if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

}  // namespace game
