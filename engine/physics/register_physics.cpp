/*
 * Adds the physics components to a component registry, so that scene and template files can name
 * them. A new component type needs its own call here before files can use it.
 */
#include "engine/physics/register_physics.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace engine::physics {

void RegisterPhysicsComponents(io::ComponentRegistry& registry) {
  BoxCollider::Register(registry);
  SphereCollider::Register(registry);
  CapsuleCollider::Register(registry);
  MeshCollider::Register(registry);
  RigidBody::Register(registry);
  Joint::Register(registry);
}

}  // namespace engine::physics
