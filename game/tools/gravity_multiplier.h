#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::physics {
class RigidBody;
}

namespace game {

// Extra gravity for the rigid body on its object: every physics step a dynamic body's velocity changes by
// world gravity × _gravityMultiplier × the step, whatever its mass, on top of its own gravity. A kinematic
// body (or an object without a body) gets nothing.
class GravityMultiplier : public engine::Component {
 public:
  bool IsOn = true;
  float _gravityMultiplier = 2;
  // The body of its object, taken when the component is created.
  engine::Ref<engine::physics::RigidBody> _rigidbody;

  // "GravityMultiplier": {"IsOn": true, "_gravityMultiplier": 2}
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace game
