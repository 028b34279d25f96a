/*
 * Switches a list of rigid bodies between kinematic and dynamic, keeping their local poses from
 * the moment of death for the way back. SetState saves or restores the poses before Apply changes
 * the bodies; OnEnable calls Apply alone, which is when a state read from a file reaches them.
 */
#include "engine/rig/ragdoll.h"

#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/physics/rigid_body.h"

namespace engine::rig {

void Ragdoll::OnEnable() { Apply(); }

void Ragdoll::SetState(RagdollState state) {
  if (state == state_) return;
  if (state == RagdollState::Dead) {
    alivePose_.clear();
    for (const Ref<physics::RigidBody>& b : bones) {
      // A missing body still gets a default pose, so alivePose_ keeps the same indices as bones.
      const Transform* t = b ? &b->transform() : nullptr;
      alivePose_.push_back(t ? Pose{t->localPosition(), t->localRotation()} : Pose{});
    }
  } else {
    // A ragdoll loaded as Dead has saved no poses; the second bound then leaves its bones where
    // they are.
    for (size_t i = 0; i < bones.size() && i < alivePose_.size(); ++i)
      if (physics::RigidBody* b = bones[i].Get())
        b->transform().SetLocalPositionAndRotation(alivePose_[i].position, alivePose_[i].rotation);
  }
  state_ = state;
  Apply();
}

void Ragdoll::Apply() {
  const bool kinematic = state_ == RagdollState::Alive;
  for (const Ref<physics::RigidBody>& b : bones)
    if (physics::RigidBody* body = b.Get()) body->SetKinematic(kinematic);
}

void Ragdoll::Register(io::ComponentRegistry& registry) {
  registry.Register<Ragdoll>("Ragdoll", [](Ragdoll& r, const io::Reader& in) {
    in.Need("bones", r.bones);
    if (in.Has("state")) {
      const io::Reader field = in.Child("state");
      const std::string name = field.As<std::string>();
      if (name == "Alive")
        r.state_ = RagdollState::Alive;
      else if (name == "Dead")
        r.state_ = RagdollState::Dead;
      else
        field.Fail("expected \"Alive\" or \"Dead\"");
    }
  });
}

}  // namespace engine::rig
