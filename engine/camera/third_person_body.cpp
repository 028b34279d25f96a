/*
 * Computes an over-the-shoulder position from the camera's present rotation and keeps no state
 * between calls.
 */
#include "engine/camera/third_person_body.h"

#include "engine/camera/damping.h"
#include "engine/core/transform.h"
#include "engine/io/component_registry.h"

namespace engine {

glm::vec3 ThirdPersonBody::Place(const Transform& camera, const glm::vec3& target, float dt,
                                 bool snap) const {
  const glm::quat rotation = camera.rotation();
  // With no rotation, a target at the origin and the default settings, the spot is (0.5, 0, -2).
  const glm::vec3 spot = target + rotation * shoulderOffset - rotation * glm::vec3(0, 0, cameraDistance);
  if (snap) return spot;
  const glm::vec3 position = camera.position();
  // The gap is turned into camera axes so each damping value acts on right, up or forward, then
  // the damped step is turned back to world axes.
  const glm::vec3 localGap = glm::inverse(rotation) * (spot - position);
  return position + rotation * Damp(localGap, damping, dt);
}

void ThirdPersonBody::Register(io::ComponentRegistry& registry) {
  registry.Register<ThirdPersonBody>("ThirdPersonBody", [](ThirdPersonBody& b, const io::Reader& r) {
    r.Get("shoulderOffset", b.shoulderOffset);
    r.Get("cameraDistance", b.cameraDistance);
    r.Get("damping", b.damping);
  });
}

}  // namespace engine
