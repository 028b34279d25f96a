#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine {

// A virtual camera's body that rides behind the follow target's shoulder: the pivot is the target plus
// `shoulderOffset`, and the camera sits `cameraDistance` back from it along its own forward. Offsets and
// damping are in the camera's own axes (right, up, forward), so turning the camera swings it round the
// target instead of turning it on the spot.
class ThirdPersonBody : public Component {
 public:
  glm::vec3 shoulderOffset{0.5f, 0.0f, 0.0f};  // metres along right, up, forward
  float cameraDistance = 2;                    // metres
  glm::vec3 damping{0.1f, 0.5f, 0.3f};         // seconds along right, up, forward; 0 keeps up at once

  // Where the camera goes this frame; `snap` lands on the spot at once (the camera was not running).
  glm::vec3 Place(const Transform& camera, const glm::vec3& target, float dt, bool snap) const;

  // "ThirdPersonBody": {"shoulderOffset": [x, y, z], "cameraDistance": 2, "damping": [x, y, z]}
  static void Register(io::ComponentRegistry& registry);
};

}  // namespace engine
