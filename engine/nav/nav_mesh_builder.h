#pragma once
#include <memory>
#include <span>
#include <stdexcept>

#include <glm/glm.hpp>

#include "engine/nav/nav_mesh_settings.h"

namespace engine::nav {

class NavMesh;

// Why a mesh could not be built ("no walkable ground in the geometry", "Recast: ...").
class NavMeshBuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Builds a one-tile mesh over `triangles` (three world positions each, counter-clockwise seen from
// outside): ground up to the settings' slope is walkable where the agent fits, everything else is an
// obstacle. Throws NavMeshBuildError when the geometry gives no walkable polygon or Recast fails.
std::unique_ptr<NavMesh> BuildNavMesh(std::span<const glm::vec3> triangles, const NavMeshSettings& settings);

}  // namespace engine::nav
