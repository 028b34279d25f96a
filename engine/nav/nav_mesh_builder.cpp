/*
 * Turns loose triangles into a one-tile Detour mesh. After checking the input it runs Recast's
 * stages in a fixed order (voxels, filters, compact field, erosion, regions, contours, polygons,
 * detail heights), then lets Detour pack the result for a NavMesh to own. Stages holds the
 * intermediate buffers and frees them on every exit, including a throw. Failures surface as
 * NavMeshBuildError, with Recast's first logged error added where a checked step fails.
 */
#include "engine/nav/nav_mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/nav/nav_mesh.h"

namespace engine::nav {

namespace {

constexpr unsigned short kWalkFlag = 1;
// Detour accepts at most DT_VERTS_PER_POLYGON, which is 6, and refuses to pack a mesh with more.
constexpr int kVertsPerPoly = 6;
constexpr int kMaxGridSide = 4096;  // a 400 m arena at 0.1 m cells; more is a mistake, not a level

// Keeps Recast's first error for the message.
class BuildContext final : public rcContext {
 public:
  // Passing false turns off both logging and timers; logging alone is then switched back on, since
  // doLog needs it.
  BuildContext() : rcContext(false) { enableLog(true); }
  std::string firstError;

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR && firstError.empty()) firstError.assign(msg, static_cast<size_t>(len));
  }
};

// Recast's objects, freed with their own functions.
struct Stages {
  // Any of these may come back null; BuildNavMesh checks them before use, and Recast's free
  // functions accept null.
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polys = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~Stages() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

[[noreturn]] void Fail(const BuildContext& ctx, const char* step) {
  std::string what = std::string("Recast could not ") + step;
  if (!ctx.firstError.empty()) what += ": " + ctx.firstError;
  throw NavMeshBuildError(what);
}

void Check(bool ok, const BuildContext& ctx, const char* step) {
  if (!ok) Fail(ctx, step);
}

}  // namespace

std::unique_ptr<NavMesh> BuildNavMesh(std::span<const glm::vec3> triangles, const NavMeshSettings& s) {
  // The comparisons are negated so that a NaN setting fails them as well.
  if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentRadius >= 0) || !(s.agentHeight > 0) ||
      !(s.agentMaxClimb >= 0) || !(s.agentMaxSlope >= 0 && s.agentMaxSlope < 90))
    throw NavMeshBuildError("the agent and cell sizes must be positive and the slope below 90 degrees");
  // Integer division ignores an incomplete last triangle: 8 positions give 2 triangles.
  const int triCount = static_cast<int>(triangles.size() / 3);
  if (triCount == 0) throw NavMeshBuildError("no geometry to walk on");
  // A NaN or infinity would spread into the bounds and the grid size, so it has to be caught
  // before those are computed.
  for (const glm::vec3& v : triangles)
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
      throw NavMeshBuildError("the geometry has a vertex that is not a number");
  // Reads the vectors as one flat float array, which relies on glm::vec3 being three packed
  // floats.
  const float* verts = &triangles[0].x;
  const int vertCount = triCount * 3;
  std::vector<int> indices(static_cast<size_t>(vertCount));
  // No vertices are shared, so each index is simply its own position.
  for (int i = 0; i < vertCount; ++i) indices[static_cast<size_t>(i)] = i;

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so the grid never grants more than the
  // settings allow. With cells 0.1 high, a height of 1.85 needs 19 cells and a climb of 0.35
  // allows 3.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  // Recast takes this in cells: 12 world units at a cell size of 0.125 make 96.
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region areas count cells, so they scale with the cell size: at 0.125, 64 cells cover 1 square
  // unit and 400 cover 6.25. Isolated regions below the first are dropped; those below the second
  // are merged into neighbours where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.detailSampleDist = 6 * cfg.cs;
  cfg.detailSampleMaxError = 1 * cfg.ch;
  rcCalcBounds(verts, vertCount, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Tested before the height field is allocated, since its memory grows with width times height.
  // At a cell size of 0.125 the limit is 512 units a side.
  if (cfg.width > kMaxGridSide || cfg.height > kMaxGridSide)
    throw NavMeshBuildError("the geometry spans " + std::to_string(cfg.width) + " x " +
                            std::to_string(cfg.height) + " cells, more than " + std::to_string(kMaxGridSide) +
                            " a side");
  // An extent under half a cell rounds to 0 cells, so a very thin strip still gets one.
  cfg.width = std::max(cfg.width, 1);
  cfg.height = std::max(cfg.height, 1);

  BuildContext ctx;
  Stages st;
  Check(st.solid && st.compact && st.contours && st.polys && st.detail, ctx, "allocate its buffers");
  Check(rcCreateHeightfield(&ctx, *st.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch), ctx,
        "create the height field");
  // Every triangle starts as unwalkable and only those within the slope are marked. Steep ones are
  // still rasterised, which makes them obstacles.
  std::vector<unsigned char> areas(static_cast<size_t>(triCount), RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertCount, indices.data(), triCount,
                          areas.data());
  Check(rcRasterizeTriangles(&ctx, verts, vertCount, indices.data(), areas.data(), triCount, *st.solid,
                             cfg.walkableClimb),
        ctx, "rasterise the geometry");
  // This filter makes low steps walkable and could undo the ledge filter's work, so it runs first.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *st.solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *st.solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *st.solid);
  Check(rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *st.solid, *st.compact), ctx,
        "compact the height field");
  // Erosion must precede the regions, which are built only from the area still walkable.
  Check(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *st.compact), ctx, "keep the agent radius clear");
  // Monotone regions: several times faster than watershed ones (no distance field), and on open arenas
  // the longer polygons they make plan paths just as well.
  Check(rcBuildRegionsMonotone(&ctx, *st.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea), ctx,
        "build regions");
  Check(rcBuildContours(&ctx, *st.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *st.contours), ctx,
        "trace the contours");
  Check(rcBuildPolyMesh(&ctx, *st.contours, cfg.maxVertsPerPoly, *st.polys), ctx, "build polygons");
  // Recast does not treat an empty result as an error, so it is caught here with a message of its
  // own before Detour refuses it.
  if (st.polys->npolys == 0) throw NavMeshBuildError("no walkable ground where the agent fits");
  Check(rcBuildPolyMeshDetail(&ctx, *st.polys, *st.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                              *st.detail),
        ctx, "build the detail mesh");
  // Recast leaves the flags for the caller to fill. Detour's filter rejects a polygon that shares
  // no bit with its include flags, so with 0 here no query would find ground.
  for (int i = 0; i < st.polys->npolys; ++i) st.polys->flags[i] = kWalkFlag;
  // Recast puts a walkable span's top one cell above the ground it stands for: lower the mesh onto it.
  for (int i = 0; i < st.detail->nverts; ++i) st.detail->verts[i * 3 + 1] -= cfg.ch;

  dtNavMeshCreateParams params{};
  params.verts = st.polys->verts;
  params.vertCount = st.polys->nverts;
  params.polys = st.polys->polys;
  params.polyAreas = st.polys->areas;
  params.polyFlags = st.polys->flags;
  params.polyCount = st.polys->npolys;
  params.nvp = st.polys->nvp;
  params.detailMeshes = st.detail->meshes;
  params.detailVerts = st.detail->verts;
  params.detailVertsCount = st.detail->nverts;
  params.detailTris = st.detail->tris;
  params.detailTriCount = st.detail->ntris;
  // Detour takes these three in world units, unlike the cell counts in `cfg`.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, st.polys->bmin);
  rcVcopy(params.bmax, st.polys->bmax);
  // Polygon vertices are stored as cell offsets from bmin, so lowering the bounds lowers them by
  // the same one cell as the detail vertices above.
  params.bmin[1] -= cfg.ch;
  params.bmax[1] -= cfg.ch;
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize))
    throw NavMeshBuildError("Detour could not pack the mesh (more than 65535 vertices?)");
  dtNavMesh* mesh = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA a loaded mesh frees `data` itself, so only the failure path frees it by
  // hand.
  if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    dtFreeNavMesh(mesh);
    throw NavMeshBuildError("Detour could not load the mesh");
  }
  return std::make_unique<NavMesh>(mesh, s);
}

}  // namespace engine::nav
