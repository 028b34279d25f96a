#pragma once
#include <cmath>

#include <glm/glm.hpp>

namespace engine {

// How much of the remaining gap to close this frame. A damping of d seconds closes 99% of a fixed gap in d
// seconds whatever the frame rate; 0 (or less) closes it at once.
inline float DampFraction(float damping, float dt) {
  if (!(damping > 0)) return 1;
  if (!(dt > 0)) return 0;
  constexpr float kLn100 = 4.6051702f;
  return 1 - std::exp(-kLn100 * dt / damping);
}

// The part of `gap` to move by this frame, each axis with its own damping.
inline glm::vec3 Damp(const glm::vec3& gap, const glm::vec3& damping, float dt) {
  return {gap.x * DampFraction(damping.x, dt), gap.y * DampFraction(damping.y, dt),
          gap.z * DampFraction(damping.z, dt)};
}

}  // namespace engine
