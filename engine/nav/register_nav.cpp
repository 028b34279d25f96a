/*
 * Adds the navigation components to a component registry by calling each one's own Register.
 */
#include "engine/nav/register_nav.h"

#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"

namespace engine::nav {

void RegisterNavComponents(io::ComponentRegistry& registry) {
  NavMeshSurface::Register(registry);
  NavMeshAgent::Register(registry);
}

}  // namespace engine::nav
