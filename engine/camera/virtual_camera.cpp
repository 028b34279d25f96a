/*
 * Poses a camera once per camera pass. Advance moves the transform after the follow target, aims
 * it from that new position, then steps the noise. State lays the noise over a copy of the pose,
 * so the shake never enters the transform that the next frame damps from. OnEnable and OnDisable
 * join and leave the rig, and snap_ carries the choice between jumping and damping from OnEnable
 * to the next Advance.
 */
#include "engine/camera/virtual_camera.h"

#include <cmath>

#include "engine/camera/camera_noise.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/damping.h"
#include "engine/camera/framing_body.h"
#include "engine/camera/third_person_body.h"
#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"

namespace engine {

// `direction` must not be zero, since normalizing divides by its length; Advance tests for that
// before calling.
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up) {
  const glm::vec3 forward = glm::normalize(direction);
  glm::vec3 right = glm::cross(up, forward);
  // With the default up, looking straight down (0, -1, 0) makes the first cross product zero; this
  // one gives right = (1, 0, 0).
  if (glm::dot(right, right) < 1e-12f) right = glm::cross(glm::vec3(0, 0, 1), forward);  // looking up/down
  if (glm::dot(right, right) < 1e-12f) right = glm::vec3(1, 0, 0);
  right = glm::normalize(right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

VirtualCamera::~VirtualCamera() {
  if (rig_) rig_->Deactivate(*this);
}

const VirtualCamera::Parts& VirtualCamera::parts() const {
  const Object& o = object();
  // `from` starts at the largest size_t, which no real count reaches, so the first call searches.
  if (parts_.from != o.components().size()) {
    parts_.framing = o.GetComponent<FramingBody>();
    parts_.thirdPerson = o.GetComponent<ThirdPersonBody>();
    parts_.noise = o.GetComponent<CameraNoise>();
    parts_.from = o.components().size();
  }
  return parts_;
}

FramingBody* VirtualCamera::framing() const { return parts().framing; }
ThirdPersonBody* VirtualCamera::thirdPerson() const { return parts().thirdPerson; }
CameraNoise* VirtualCamera::noise() const { return parts().noise; }

bool VirtualCamera::live() const { return rig_ && rig_->live() == this; }

void VirtualCamera::OnEnable() {
  rig_ = &Frame().Service<CameraRig>();
  // A camera moved in frame 10 and enabled again in frame 11 keeps damping (11 < 11 is false);
  // enabled in frame 12, it snaps.
  snap_ = advancedFrame_ < 0 || advancedFrame_ + 1 < Frame().time.frameCount;
  rig_->Activate(*this);
}

void VirtualCamera::OnDisable() {
  if (rig_) rig_->Deactivate(*this);
  rig_ = nullptr;
}

CameraPose VirtualCamera::State() const {
  const Transform& t = transform();
  CameraPose pose{t.position(), t.rotation(), fieldOfView};
  if (const CameraNoise* n = noise(); n && n->enabled()) {
    // The offset is in the camera's own axes and must be added before the next line changes the
    // rotation that carries it.
    pose.position += pose.rotation * n->positionOffset();
    pose.rotation = glm::normalize(pose.rotation * n->rotationOffset());
  }
  return pose;
}

void VirtualCamera::Advance(float dt) {
  Transform& t = transform();
  const bool newTarget = !(tracked_ == follow);
  tracked_ = follow;

  if (const Transform* target = follow.Get()) {
    const glm::vec3 at = target->position();
    if (FramingBody* f = framing(); f && f->enabled())
      t.SetPosition(f->Place(t, at, dt, snap_, newTarget));
    else if (const ThirdPersonBody* b = thirdPerson(); b && b->enabled())
      t.SetPosition(b->Place(t, at, dt, snap_));
  }

  if (const Transform* target = lookAt.Get()) {
    const glm::vec3 direction = target->position() - t.position();
    // A target at the camera's own position gives no direction to turn to, so the rotation stays.
    if (glm::dot(direction, direction) > 1e-12f) {
      const glm::quat aim = LookRotation(direction);
      t.SetRotation(snap_ ? aim
                          : glm::normalize(glm::slerp(t.rotation(), aim, DampFraction(aimDamping, dt))));
    }
  }

  if (CameraNoise* n = noise(); n && n->enabled()) n->Advance(dt);
  // Cleared even without a target: the snap covers only the first pass after enabling.
  snap_ = false;
  advancedFrame_ = Frame().time.frameCount;
}

void VirtualCamera::Register(io::ComponentRegistry& registry) {
  registry.Register<VirtualCamera>("VirtualCamera", [](VirtualCamera& c, const io::Reader& r) {
    r.Get("follow", c.follow);
    r.Get("lookAt", c.lookAt);
    r.Get("aimDamping", c.aimDamping);
    r.Get("fieldOfView", c.fieldOfView);
  });
}

}  // namespace engine
