#pragma once
#include "engine/io/component_registry.h"

namespace engine::physics {

// The physics components for scene and template files (each one's JSON shape is at its Register):
// "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "RigidBody", "Joint".
// Every collider also takes "collisionMask": a list of layer names (all layers when absent). Sizes and
// masses must be finite and above 0, and layer names known; a bad value fails the load with the file and
// the JSON path.
void RegisterPhysicsComponents(io::ComponentRegistry& registry);

}  // namespace engine::physics
