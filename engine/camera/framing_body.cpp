/*
 * Places the camera behind a predicted aim point, estimating the target's velocity from its
 * position in successive calls.
 */
#include "engine/camera/framing_body.h"

#include "engine/camera/damping.h"
#include "engine/core/transform.h"
#include "engine/io/component_registry.h"

namespace engine {

glm::vec3 FramingBody::Place(const Transform& camera, const glm::vec3& target, float dt, bool snap,
                             bool newTarget) {
  if (snap || newTarget || !tracking_) {
    velocity_ = glm::vec3(0.0f);
    tracking_ = true;
  } else if (dt > 0) {
    // A target that moved 0.1 m in 0.02 s measures 5 m/s; with no smoothing that value is taken
    // whole. A zero dt skips this, avoiding the division and keeping the old velocity.
    const glm::vec3 measured = (target - lastTarget_) / dt;
    velocity_ += (measured - velocity_) * DampFraction(lookAheadSmoothing, dt);
  }
  lastTarget_ = target;

  const glm::vec3 aimPoint = target + offset + velocity_ * lookAheadTime;
  // Uses the camera's present rotation; only the position is worked out here.
  const glm::vec3 framed = aimPoint - camera.forward() * cameraDistance;
  if (snap) return framed;
  const glm::vec3 position = camera.position();
  return position + Damp(framed - position, damping, dt);
}

void FramingBody::Register(io::ComponentRegistry& registry) {
  registry.Register<FramingBody>("FramingBody", [](FramingBody& b, const io::Reader& r) {
    r.Get("offset", b.offset);
    r.Get("cameraDistance", b.cameraDistance);
    r.Get("damping", b.damping);
    r.Get("lookAheadTime", b.lookAheadTime);
    r.Get("lookAheadSmoothing", b.lookAheadSmoothing);
  });
}

}  // namespace engine
