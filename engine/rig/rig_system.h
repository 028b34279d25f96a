#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/hooks.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine::rig {

class AimSolver;
class Recoil;

// The aim solvers and recoils of one frame context (engine::Frame().Service<rig::RigSystem>()), run in the
// Rig phase after the animators: every enabled aim solver in the order they were enabled, then every
// recoil, each bending bones on top of the pose the frame drew.
//
// The rig's bends must not pile up from frame to frame. So each bone a rig component works on is
// remembered as the rig left it: a bone that nothing else has touched since (no animator drives it) goes
// back to the pose it had before the rig bent it; a bone that was posed anew (by an animator, or by a dead
// ragdoll's physics) starts from that new pose.
class RigSystem {
 public:
  RigSystem();
  RigSystem(const RigSystem&) = delete;
  RigSystem& operator=(const RigSystem&) = delete;
  ~RigSystem();

  // One frame; the Rig phase calls it.
  void Run(float dt);

  size_t boneCount() const { return bones_.size(); }

 private:
  friend class AimSolver;
  friend class Recoil;
  struct Bone {
    Ref<Transform> transform;
    int users = 0;
    glm::vec3 basePosition{0.0f};  // the pose before the rig's bend
    glm::quat baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 writtenPosition{0.0f};  // the pose the rig left
    glm::quat writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  void Add(AimSolver& solver);
  void Remove(AimSolver& solver);
  void Add(Recoil& recoil);
  void Remove(Recoil& recoil);
  void Claim(Transform& bone);
  void Release(Transform& bone);

  std::vector<Bone> bones_;
  std::vector<AimSolver*> solvers_;
  std::vector<Recoil*> recoils_;
  Hooks* hooks_;
  Hooks::Id hook_ = 0;
};

}  // namespace engine::rig
