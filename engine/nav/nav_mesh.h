#pragma once
#include <DetourNavMesh.h>
#include <glm/glm.hpp>

#include "engine/nav/nav_mesh_settings.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine::nav {

// A built navigation mesh and a query over it. Owned by the surface that built it; agents reach it
// through their crowd. Polygons carry one walkable flag, and the filter passes every area.
class NavMesh {
 public:
  // Takes ownership of `mesh`. Aborts on a query that cannot be made (out of memory only).
  NavMesh(dtNavMesh* mesh, const NavMeshSettings& settings);
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;
  ~NavMesh();

  dtNavMesh& detour() { return *mesh_; }
  dtNavMeshQuery& query() { return *query_; }
  const dtQueryFilter& filter() const { return *filter_; }
  const NavMeshSettings& settings() const { return settings_; }
  int polygonCount() const;

  // The nearest point on the mesh to `position` within `maxDistance` (a sphere), over all areas. Writes it
  // and its polygon; false when the mesh has none that close.
  bool SamplePosition(const glm::vec3& position, float maxDistance, glm::vec3& out,
                      dtPolyRef* polygon = nullptr);
  // The nearest point within a box of `halfExtents` around `position`: what agents snap to.
  bool Nearest(const glm::vec3& position, const glm::vec3& halfExtents, glm::vec3& out,
               dtPolyRef* polygon = nullptr);

 private:
  dtNavMesh* mesh_;
  dtNavMeshQuery* query_;
  dtQueryFilter* filter_;
  NavMeshSettings settings_;
};

}  // namespace engine::nav
