/*
 * Adds extra gravity to the RigidBody on the same object. Awake looks the body up once, and
 * FixedUpdate applies the acceleration anew on each physics step while IsOn is set.
 */
#include "game/tools/gravity_multiplier.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"

namespace game {

void GravityMultiplier::Awake() {
  _rigidbody = object().GetComponent<engine::physics::RigidBody>();
  if (!_rigidbody)
    engine::log::Error("GravityMultiplier on '{}': the object has no RigidBody", object().name());
}

void GravityMultiplier::FixedUpdate() {
  engine::physics::RigidBody* body = _rigidbody.Get();
  // The body is tested again on each step because it can be destroyed after Awake, and one outside
  // a world has no gravity to read.
  if (!IsOn || !body || body->isKinematic() || !body->world()) return;
  // With a world gravity of -10 on y and a multiplier of 0.5, this adds -5.
  body->AddAcceleration(body->world()->gravity() * _gravityMultiplier);
}

void GravityMultiplier::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<GravityMultiplier>("GravityMultiplier",
                                       [](GravityMultiplier& c, const engine::io::Reader& r) {
                                         r.Get("IsOn", c.IsOn);
                                         r.Get("_gravityMultiplier", c._gravityMultiplier);
                                       });
}

}  // namespace game
