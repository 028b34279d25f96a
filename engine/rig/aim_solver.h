#pragma once
#include <vector>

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

// Bends a chain of bones (the chest, then the weapon arm) so that the aimed transform (the weapon's
// muzzle) points its `axis` at `target`, by `weight`: 0 leaves the drawn pose alone, 1 aims fully. Each
// bone takes its own share of the turn. Runs in the Rig phase, after the animators; it is cosmetic (shots
// are cast by the weapon itself) and rests while its character's ragdoll is dead.
class AimSolver : public Component {
 public:
  struct Bone {
    Ref<Transform> transform;
    float weight = 1;  // the share of the remaining turn this bone takes, 0..1
  };
  std::vector<Bone> bones;      // from the body outward; set before the solver is enabled
  Ref<Transform> target;        // the point aimed at
  Ref<Transform> aimTransform;  // the transform turned toward the target (the muzzle); may be set at any time
  glm::vec3 axis{0, 0, 1};      // local to aimTransform
  float weight = 0;             // 0..1, raised and lowered by the game
  int iterations = 2;           // passes over the chain; later bones correct what earlier ones moved

  ~AimSolver() override;

  // "AimSolver": {"bones": [{"transform": "Body/Spine1/Spine2", "weight": 0.4},
  //                         {"transform": "Body/Spine1/Spine2/UpperarmR", "weight": 1}],
  //               "target": "Body/AimPoint", "aimTransform": null, "axis": [0, 0, 1], "weight": 0,
  //               "iterations": 2}
  // Bone weights and weight within 0..1, iterations 1..10, axis not zero.
  static void Register(io::ComponentRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RigSystem;
  void Solve();
  RigSystem* system_ = nullptr;  // set while listed with it
  Ref<Ragdoll> ragdoll_;         // of its character, if any
};

}  // namespace engine::rig
