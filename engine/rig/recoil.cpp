/*
 * Keeps one fading kick and adds it to a bone's local pose. Fire sets its strength, and Advance,
 * called by the RigSystem while this is enabled, moves time on and applies what amount() returns.
 * It relies on the system having first taken the previous frame's kick off the bone.
 */
#include "engine/rig/recoil.h"

#include <algorithm>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/physics/field_checks.h"
#include "engine/rig/ragdoll.h"
#include "engine/rig/rig_system.h"

namespace engine::rig {

Recoil::~Recoil() {
  if (system_) system_->Remove(*this);
}

void Recoil::OnEnable() {
  system_ = &Frame().Service<RigSystem>();
  system_->Add(*this);
  if (Transform* t = bone.Get()) system_->Claim(*t);
  ragdoll_ = object().GetComponentInParent<Ragdoll>();
}

void Recoil::OnDisable() {
  // Cleared before the early return, so an old kick never resumes on the next enable.
  start_ = 0;
  if (!system_) return;
  system_->Remove(*this);
  if (Transform* t = bone.Get()) system_->Release(*t);
  system_ = nullptr;
}

float Recoil::amount() const {
  // Float steps add up just short of the duration; the frame that should be the last is.
  const float left = 1 - elapsed_ / duration;
  if (start_ <= 0 || left <= 1e-5f) return 0;
  // With a start of 2 and half the duration gone, left is 0.5 and the kick is 0.5.
  return start_ * left * left;  // a sharp kick that eases back
}

void Recoil::Fire(float magnitude) {
  if (!(magnitude > 0)) return;
  // Must come before elapsed_ is reset, since amount() reads it to find what is left.
  start_ = amount() + magnitude;
  elapsed_ = 0;
}

void Recoil::Advance(float dt) {
  if (start_ <= 0) return;
  if (ragdoll_ && ragdoll_->dead()) {
    start_ = 0;
    return;
  }
  // Time moves first: with a duration of 0.2 and a dt of 0.02, the first kick applied is 81% of
  // start_.
  elapsed_ += dt;
  const float kick = amount();
  if (kick <= 0) {
    start_ = 0;
    return;
  }
  Transform* t = bone.Get();
  if (!t || glm::length(axis) < 1e-6f) return;
  t->SetLocalPositionAndRotation(
      t->localPosition() + offset * kick,
      t->localRotation() * glm::angleAxis(glm::radians(angle * kick), glm::normalize(axis)));
}

void Recoil::Register(io::ComponentRegistry& registry) {
  registry.Register<Recoil>("Recoil", [](Recoil& c, const io::Reader& r) {
    r.Need("bone", c.bone);
    physics::ReadFinite(r, "axis", c.axis);
    if (glm::length(c.axis) < 1e-6f) r.Child("axis").Fail("must not be zero");
    physics::ReadInRange(r, "angle", -90, 90, c.angle);
    physics::ReadFinite(r, "offset", c.offset);
    physics::ReadPositive(r, "duration", c.duration);
  });
}

}  // namespace engine::rig
