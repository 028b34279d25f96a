#pragma once
#include "engine/io/component_registry.h"

namespace engine::rig {

// "AimSolver", "Recoil" and "Ragdoll" for scene and template files (each one's JSON shape is at its
// Register; a ragdoll's bones use the physics components).
void RegisterRigComponents(io::ComponentRegistry& registry);

}  // namespace engine::rig
