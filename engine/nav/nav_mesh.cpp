/*
 * Wraps one Detour mesh with a query and a filter that accepts every polygon with a flag set, and
 * answers nearest-point lookups. Nearest does the box search, and SamplePosition narrows its
 * result to a sphere.
 */
#include "engine/nav/nav_mesh.h"

#include <cassert>
#include <cstdlib>

#include <DetourNavMeshQuery.h>

namespace engine::nav {

namespace {
constexpr int kQueryNodes = 2048;  // enough for a path across the largest arena
}

NavMesh::NavMesh(dtNavMesh* mesh, const NavMeshSettings& settings)
    : mesh_(mesh), query_(dtAllocNavMeshQuery()), filter_(new dtQueryFilter()), settings_(settings) {
  assert(mesh_);
  if (!query_ || dtStatusFailed(query_->init(mesh_, kQueryNodes))) std::abort();
  filter_->setIncludeFlags(0xffff);
  filter_->setExcludeFlags(0);
}

NavMesh::~NavMesh() {
  // The query points into the mesh, so it is freed first.
  delete filter_;
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

int NavMesh::polygonCount() const {
  const dtNavMesh& mesh = *mesh_;
  int count = 0;
  // getMaxTiles counts slots, not loaded tiles; a slot without a header is empty.
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
  return count;
}

bool NavMesh::Nearest(const glm::vec3& position, const glm::vec3& halfExtents, glm::vec3& out,
                      dtPolyRef* polygon) {
  dtPolyRef ref = 0;
  float nearest[3];
  // Detour can succeed with a zero ref when the box touches no polygon, so both are tested before
  // `out` is written.
  if (dtStatusFailed(query_->findNearestPoly(&position.x, &halfExtents.x, filter_, &ref, nearest)) || !ref)
    return false;
  out = {nearest[0], nearest[1], nearest[2]};
  if (polygon) *polygon = ref;
  return true;
}

bool NavMesh::SamplePosition(const glm::vec3& position, float maxDistance, glm::vec3& out,
                             dtPolyRef* polygon) {
  // Negated so that a NaN distance is refused too.
  if (!(maxDistance >= 0)) return false;
  glm::vec3 nearest;
  dtPolyRef ref = 0;
  // The box holds the sphere; the nearest point in the box may still lie outside the sphere.
  if (!Nearest(position, glm::vec3(maxDistance), nearest, &ref)) return false;
  // With maxDistance 1, a point offset by (0.8, 0, 0.8) is inside the box but about 1.13 away, so
  // it is rejected.
  if (glm::distance(position, nearest) > maxDistance) return false;
  out = nearest;
  if (polygon) *polygon = ref;
  return true;
}

}  // namespace engine::nav
