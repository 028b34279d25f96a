#pragma once
#include <glm/glm.hpp>

namespace game {

// The unit vector along `v`; a vector shorter than 0.00001 (a target at the origin, an effect point at
// the muzzle) gives the zero vector instead of noise.
inline glm::vec3 Normalized(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

}  // namespace game
