#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::rig {

class RigSystem;
class Ragdoll;

// The kick of the weapon arm on a shot: Fire(magnitude) turns `bone` about its local `axis` by
// `angle` × magnitude degrees and moves it by `offset` × magnitude at once, and the kick eases back to
// nothing over `duration` seconds. A shot during a kick adds to what is left of it. Applied in the Rig
// phase after the aim solvers; rests while its character's ragdoll is dead.
class Recoil : public Component {
 public:
  Ref<Transform> bone;             // the weapon arm
  glm::vec3 axis{1, 0, 0};         // local to the bone
  float angle = 4;                 // degrees per unit of magnitude
  glm::vec3 offset{0, 0, -0.01f};  // local to the bone's parent, per unit of magnitude
  float duration = 0.2f;           // seconds, above 0

  ~Recoil() override;

  // Ignores a magnitude that is not above 0 (a weapon without recoil).
  void Fire(float magnitude);
  // The kick applied now, in units of magnitude; 0 at rest.
  float amount() const;

  // "Recoil": {"bone": "Body/Spine1/Spine2/UpperarmR", "axis": [1, 0, 0], "angle": 4,
  //            "offset": [0, 0, -0.01], "duration": 0.2}
  // angle within -90..90, duration above 0, axis not zero.
  static void Register(io::ComponentRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RigSystem;
  void Advance(float dt);
  RigSystem* system_ = nullptr;  // set while listed with it
  Ref<Ragdoll> ragdoll_;
  float start_ = 0;    // the kick at the last shot
  float elapsed_ = 0;  // seconds since then
};

}  // namespace engine::rig
