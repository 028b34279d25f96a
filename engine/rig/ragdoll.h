#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::physics {
class RigidBody;
}

namespace engine::rig {

enum class RagdollState : uint8_t { Alive, Dead };

// A character's body parts as one ragdoll: each bone is an object with a collider, a RigidBody and (but
// for the first) a physics::Joint to its parent bone. Alive, every bone is kinematic and follows the
// animated pose, so rays and bullets meet the body where it is drawn. Dead, every bone is dynamic: it
// falls, takes impulses and settles on the level within its joints' limits, and writes its pose back to
// the bones. Back to alive, the bones take the local pose they had when the body died and follow it
// kinematically again. Switching takes effect at once. Whatever animates the bones must leave them alone
// while the ragdoll is dead; the aim solver and recoil do.
class Ragdoll : public Component {
 public:
  std::vector<Ref<physics::RigidBody>> bones;  // the body parts, the root bone first

  RagdollState state() const { return state_; }
  bool dead() const { return state_ == RagdollState::Dead; }
  void SetState(RagdollState state);

  // "Ragdoll": {"bones": ["Body/Spine1", "Body/Spine1/Spine2", ...], "state": "Alive" | "Dead"}
  // Each path names an object with a RigidBody.
  //
  // A bone, as a template carries it (the joint's anchor is the bone's own origin, its axis runs along
  // the bone; limits in degrees; sweeping keeps small fast parts such as hands from falling through the
  // floor):
  //   {"name": "CalfL", "layer": "Enemy", "position": [0, -0.45, 0], "components": [
  //     {"type": "CapsuleCollider", "radius": 0.06, "height": 0.42, "center": [0, -0.21, 0]},
  //     {"type": "RigidBody", "mass": 4, "isKinematic": true, "angularDamping": 0.3, "continuousCollision":
  //     true},
  //     {"type": "Joint", "connectedBody": "Body/Spine1/ThighL", "anchor": [0, 0, 0], "axis": [0, 1, 0],
  //      "swingLimit": 70, "twistLimit": 5}]}
  static void Register(io::ComponentRegistry& registry);

 protected:
  void OnEnable() override;

 private:
  struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  void Apply();
  RagdollState state_ = RagdollState::Alive;
  std::vector<Pose> alivePose_;  // the bones' local poses when the body died
};

}  // namespace engine::rig
