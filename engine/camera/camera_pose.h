#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Where a camera is, where it looks and how wide: what a virtual camera hands the brain each frame.
struct CameraPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60;  // vertical, in degrees
};

// `t` 0 gives `a`, 1 gives `b`; rotations take the short way round.
CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t);

}  // namespace engine
