/*
 * Turns a chain of bones step by step until the aimed transform's axis points at the target.
 * Enabling lists the solver with the frame's RigSystem and claims its bones there; the system then
 * calls Solve once per run, and disabling undoes both. The claims let the system put undriven
 * bones back to their unbent pose before Solve turns them again.
 */
#include "engine/rig/aim_solver.h"

#include <algorithm>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/physics/field_checks.h"
#include "engine/rig/ragdoll.h"
#include "engine/rig/rig_system.h"

namespace engine::rig {

AimSolver::~AimSolver() {
  if (system_) system_->Remove(*this);
}

void AimSolver::OnEnable() {
  system_ = &Frame().Service<RigSystem>();
  system_->Add(*this);
  // OnDisable releases the bones listed at that time, so changing the list while enabled would
  // unbalance the claims.
  for (const Bone& b : bones)
    if (Transform* t = b.transform.Get()) system_->Claim(*t);
  ragdoll_ = object().GetComponentInParent<Ragdoll>();
}

void AimSolver::OnDisable() {
  if (!system_) return;
  system_->Remove(*this);
  for (const Bone& b : bones)
    if (Transform* t = b.transform.Get()) system_->Release(*t);
  system_ = nullptr;
}

void AimSolver::Solve() {
  const Transform* aimed = aimTransform.Get();
  const Transform* goal = target.Get();
  const float w = std::clamp(weight, 0.0f, 1.0f);
  // Written as !(w > 0) so that a NaN weight, which clamp lets through, also stops here.
  if (!aimed || !goal || !(w > 0) || (ragdoll_ && ragdoll_->dead())) return;
  for (int pass = 0; pass < iterations; ++pass)
    for (const Bone& b : bones) {
      Transform* bone = b.transform.Get();
      if (!bone) continue;
      // Measured anew for each bone, because turning the one before may have moved the aimed
      // transform.
      const glm::vec3 to = goal->position() - aimed->position();
      const glm::vec3 along = aimed->rotation() * axis;
      if (glm::length(to) < 1e-4f || glm::length(along) < 1e-6f) return;
      const glm::quat turn = glm::rotation(glm::normalize(along), glm::normalize(to));
      // Slerp from identity takes part of the turn: 40 degrees off, with weight 0.5 and bone
      // weight 0.4, turns this bone by 8 degrees.
      const glm::quat share = glm::slerp(glm::quat(1, 0, 0, 0), turn, w * std::clamp(b.weight, 0.0f, 1.0f));
      bone->SetRotation(share * bone->rotation());
    }
}

void AimSolver::Register(io::ComponentRegistry& registry) {
  registry.Register<AimSolver>("AimSolver", [](AimSolver& s, const io::Reader& r) {
    if (r.Has("bones")) {
      const io::Reader list = r.Child("bones");
      if (!list.IsArray()) list.Fail("expected an array");
      s.bones.resize(list.size());  // in place: each reference resolves into its own slot later
      for (size_t i = 0; i < list.size(); ++i) {
        const io::Reader item = list.At(i);
        item.Need("transform", s.bones[i].transform);
        physics::ReadInRange(item, "weight", 0, 1, s.bones[i].weight);
        item.FailOnUnreadKeys();
      }
    }
    r.Get("target", s.target);
    r.Get("aimTransform", s.aimTransform);
    physics::ReadFinite(r, "axis", s.axis);
    if (glm::length(s.axis) < 1e-6f) r.Child("axis").Fail("must not be zero");
    physics::ReadInRange(r, "weight", 0, 1, s.weight);
    if (r.Has("iterations")) {
      const io::Reader field = r.Child("iterations");
      s.iterations = field.As<int>();
      if (s.iterations < 1 || s.iterations > 10) field.Fail("must be within 1..10");
    }
  });
}

}  // namespace engine::rig
