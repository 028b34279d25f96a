/*
 * Moves a real camera to the live virtual camera's pose, either directly or through a timed blend.
 * The brain lists itself with the CameraRig while enabled, and the rig then calls Apply once per
 * frame with the live camera.
 */
#include "engine/camera/camera_brain.h"

#include <string>

#include "engine/camera/camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/render/camera.h"

namespace engine {

CameraBrain::~CameraBrain() {
  if (rig_) rig_->Remove(*this);
}

void CameraBrain::OnEnable() {
  rig_ = &Frame().Service<CameraRig>();
  rig_->Add(*this);
}

void CameraBrain::OnDisable() {
  if (rig_) rig_->Remove(*this);
  rig_ = nullptr;
}

CameraPose CameraBrain::ShownPose() const {
  const Transform& t = transform();
  const Camera* camera = object().GetComponent<Camera>();
  // Without a Camera on the object, the pose's default field of view stands in.
  return {t.position(), t.rotation(), camera ? camera->fieldOfView : CameraPose{}.fieldOfView};
}

void CameraBrain::Show(const CameraPose& pose) {
  Transform& t = transform();
  t.SetPosition(pose.position);
  t.SetRotation(pose.rotation);
  if (Camera* camera = object().GetComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

void CameraBrain::Apply(VirtualCamera* live, float dt) {
  // Returning before the flag is read keeps a pending cut until there is a live camera to jump to.
  if (!live) return;
  const bool cut = cutPending_;
  cutPending_ = false;
  if (current_.Get() != live) {
    // Blend from what is on screen now, so a change in the middle of a blend does not jump.
    blending_ = started_ && !cut && blendTime > 0;
    // The very first camera is never blended to, as there is no earlier shown pose to start from.
    if (blending_) {
      from_ = ShownPose();
      blendElapsed_ = 0;
    }
    current_ = live;
    started_ = true;
  } else if (cut) {
    blending_ = false;
  }

  // Read anew each frame, so a blend heads for where the live camera is now, not where it was when
  // the blend began.
  const CameraPose to = live->State();
  if (!blending_) {
    Show(to);
    return;
  }
  // The frame that starts a blend already counts: with a blendTime of 0.5 and dt of 0.05, it shows
  // t = 0.1.
  blendElapsed_ += dt;
  // Float steps add up just short of the blend time; finish on the frame that should be the last.
  const float t = blendElapsed_ / blendTime;
  if (t >= 1 - 1e-5f) {
    blending_ = false;
    Show(to);
    return;
  }
  Show(Lerp(from_, to, tween::Evaluate(blendEase, t)));
}

void CameraBrain::Register(io::ComponentRegistry& registry) {
  registry.Register<CameraBrain>("CameraBrain", [](CameraBrain& b, const io::Reader& r) {
    r.Get("blendTime", b.blendTime);
    if (r.Has("blendEase")) {
      const io::Reader field = r.Child("blendEase");
      const std::string name = field.As<std::string>();
      if (!tween::ParseEase(name, b.blendEase)) field.Fail("unknown ease '" + name + "'");
    }
  });
}

}  // namespace engine
