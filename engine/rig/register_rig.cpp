/*
 * Registers the three rig component types by passing one registry to each type's own Register.
 */
#include "engine/rig/register_rig.h"

#include "engine/rig/aim_solver.h"
#include "engine/rig/ragdoll.h"
#include "engine/rig/recoil.h"

namespace engine::rig {

void RegisterRigComponents(io::ComponentRegistry& registry) {
  AimSolver::Register(registry);
  Recoil::Register(registry);
  Ragdoll::Register(registry);
}

}  // namespace engine::rig
