#include "engine/camera/camera_rig.h"

#include <algorithm>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/frame_context.h"

namespace engine {

CameraRig::CameraRig() : hooks_(&Frame().hooks) {
  cameras_.reserve(16);
  brains_.reserve(2);
  hook_ = hooks_->Add(Phase::Camera, [this] { Run(); });
}

CameraRig::~CameraRig() {
  hooks_->Remove(hook_);
  // Components still listed (an object outside every scene) must not reach back into a dead rig.
  for (VirtualCamera* c : cameras_) c->rig_ = nullptr;
  for (CameraBrain* b : brains_) b->rig_ = nullptr;
}

void CameraRig::Activate(VirtualCamera& camera) {
  std::erase(cameras_, &camera);
  cameras_.push_back(&camera);
}

void CameraRig::Deactivate(VirtualCamera& camera) { std::erase(cameras_, &camera); }

void CameraRig::Add(CameraBrain& brain) {
  if (std::find(brains_.begin(), brains_.end(), &brain) == brains_.end()) brains_.push_back(&brain);
}

void CameraRig::Remove(CameraBrain& brain) { std::erase(brains_, &brain); }

void CameraRig::Run() {
  // Nothing here enables, disables or destroys components, so the lists hold still while they run.
  const float dt = Frame().time.deltaTime;
  for (VirtualCamera* c : cameras_) c->Advance(dt);
  VirtualCamera* current = live();
  for (CameraBrain* b : brains_) b->Apply(current, dt);
}

}  // namespace engine
