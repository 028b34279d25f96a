#include "engine/rig/rig_system.h"

#include <algorithm>

#include "engine/core/frame_context.h"
#include "engine/rig/aim_solver.h"
#include "engine/rig/recoil.h"

namespace engine::rig {

RigSystem::RigSystem() : hooks_(&Frame().hooks) {
  bones_.reserve(64);
  solvers_.reserve(16);
  recoils_.reserve(16);
  hook_ = hooks_->Add(Phase::Rig, [this] { Run(Frame().time.deltaTime); });
}

RigSystem::~RigSystem() {
  hooks_->Remove(hook_);
  // Components still listed (objects outside every scene) must not reach back into a dead system.
  for (AimSolver* s : solvers_) s->system_ = nullptr;
  for (Recoil* r : recoils_) r->system_ = nullptr;
}

void RigSystem::Add(AimSolver& solver) { solvers_.push_back(&solver); }
void RigSystem::Remove(AimSolver& solver) { std::erase(solvers_, &solver); }
void RigSystem::Add(Recoil& recoil) { recoils_.push_back(&recoil); }
void RigSystem::Remove(Recoil& recoil) { std::erase(recoils_, &recoil); }

void RigSystem::Claim(Transform& bone) {
  for (Bone& b : bones_)
    if (b.transform.Get() == &bone) {
      ++b.users;
      return;
    }
  Bone b;
  b.transform = &bone;
  b.users = 1;
  b.basePosition = b.writtenPosition = bone.localPosition();
  b.baseRotation = b.writtenRotation = bone.localRotation();
  bones_.push_back(b);
}

void RigSystem::Release(Transform& bone) {
  auto it =
      std::find_if(bones_.begin(), bones_.end(), [&](const Bone& b) { return b.transform.Get() == &bone; });
  if (it == bones_.end() || --it->users > 0) return;
  // Unbent when the rig lets go, unless something else has posed it since.
  if (bone.localPosition() == it->writtenPosition && bone.localRotation() == it->writtenRotation)
    bone.SetLocalPositionAndRotation(it->basePosition, it->baseRotation);
  bones_.erase(it);
}

void RigSystem::Run(float dt) {
  for (Bone& b : bones_) {
    Transform* t = b.transform.Get();
    if (!t) continue;
    if (t->localPosition() == b.writtenPosition && t->localRotation() == b.writtenRotation) {
      t->SetLocalPositionAndRotation(b.basePosition, b.baseRotation);
    } else {
      b.basePosition = t->localPosition();
      b.baseRotation = t->localRotation();
    }
  }
  // Nothing here enables, disables or destroys components, so the lists hold still while they run.
  for (AimSolver* s : solvers_) s->Solve();
  for (Recoil* r : recoils_) r->Advance(dt);
  for (Bone& b : bones_) {
    if (const Transform* t = b.transform.Get()) {
      b.writtenPosition = t->localPosition();
      b.writtenRotation = t->localRotation();
    }
  }
}

}  // namespace engine::rig
