#pragma once
// A captured frame and the few questions the window tests ask of it.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/rect.h"

namespace test {

struct Shot {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  // The colour at a screen point (clamped to the frame), 0..1.
  glm::vec3 At(glm::vec2 p) const {
    const int x = std::clamp(static_cast<int>(p.x), 0, width - 1),
              y = std::clamp(static_cast<int>(p.y), 0, height - 1);
    const uint8_t* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return glm::vec3(px[0], px[1], px[2]) / 255.0f;
  }
  // How many pixels of the rectangle pass the test.
  int Count(const engine::ui::Rect& r, bool (*test)(glm::vec3)) const {
    int n = 0;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
      for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) n += test(At({x, y}));
    return n;
  }
};

}  // namespace test
