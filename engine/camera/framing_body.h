#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine {

class VirtualCamera;

// A virtual camera's body that keeps its follow target framed: the camera sits `cameraDistance` back
// along its own forward from the aim point, which is the target's position plus `offset` plus where the
// target will be `lookAheadTime` seconds on at its smoothed velocity. Each world axis closes its gap
// with its own damping, so a camera can trail sideways moves and still keep up in height.
class FramingBody : public Component {
 public:
  glm::vec3 offset{0.0f};        // world axes
  float cameraDistance = 10;     // metres
  glm::vec3 damping{1.0f};       // seconds per world axis X, Y, Z; 0 keeps up at once
  float lookAheadTime = 0;       // seconds; 0 is off
  float lookAheadSmoothing = 0;  // seconds of damping on the target's velocity before it is used

  // "FramingBody": {"offset": [x, y, z], "cameraDistance": 10, "damping": [1, 1, 1],
  //                 "lookAheadTime": 0, "lookAheadSmoothing": 0}
  static void Register(io::ComponentRegistry& registry);

 private:
  friend class VirtualCamera;
  // Where the camera goes this frame. `snap` lands on the framed spot at once (the camera was not
  // running); `newTarget` starts the velocity afresh so a swap of targets is not read as a leap.
  glm::vec3 Place(const Transform& camera, const glm::vec3& target, float dt, bool snap, bool newTarget);

  glm::vec3 lastTarget_{0.0f};
  glm::vec3 velocity_{0.0f};
  bool tracking_ = false;
};

}  // namespace engine
