#pragma once
#include <glm/glm.hpp>

#include "engine/render/renderer.h"

namespace engine::render::gl {

// The light and the air, the same in every scene: a warm sun from behind the left shoulder, a cool sky
// fill from above and fog that melts far geometry into the horizon.
struct Look {
  static constexpr glm::vec3 kToLight{0.36f, 0.82f, -0.44f};
  static constexpr glm::vec3 kLightColor{0.68f, 0.64f, 0.56f};
  static constexpr float kSkyAmbient = 0.48f;
  static constexpr float kGroundAmbient = 0.30f;
  static constexpr float kFogStart = 30, kFogEnd = 160;
  static constexpr Color kNoCamera{0.07f, 0.08f, 0.10f, 1};  // behind everything when no camera clears
};

}  // namespace engine::render::gl
