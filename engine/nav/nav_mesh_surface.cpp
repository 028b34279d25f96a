/*
 * Builds a mesh and its crowd from the solids under an object and lists the surface with
 * Navigation while it is enabled. Awake must succeed before OnEnable lists anything, so Navigation
 * can use the mesh and crowd of a listed surface without null checks.
 */
#include "engine/nav/nav_mesh_surface.h"

#include <string>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/io/component_registry.h"
#include "engine/nav/crowd.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/navigation.h"
#include "engine/render/solid_triangles.h"

namespace engine::nav {

// Defined here because the unique_ptr members need the complete NavMesh and Crowd types.
NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface() {
  // The destructor body runs before the members go, so agents can still leave the crowd while it
  // exists.
  if (nav_) nav_->Remove(*this);
}

void NavMeshSurface::Awake() {
  std::vector<glm::vec3> triangles;
  render::CollectSolidTriangles(transform(), triangles);
  try {
    mesh_ = BuildNavMesh(triangles, settings);
  } catch (const NavMeshBuildError& e) {
    throw NavMeshBuildError("the navigation mesh of '" + object().name() + "' in scene '" +
                            object().scene().name() + "' cannot be built: " + e.what());
  }
  // Declared after `mesh_`, so the crowd is destroyed before the mesh it was made from.
  crowd_ = std::make_unique<Crowd>(*mesh_);
}

void NavMeshSurface::OnEnable() {
  if (!mesh_) return;
  nav_ = &Frame().Service<Navigation>();
  nav_->Add(*this);
}

void NavMeshSurface::OnDisable() {
  if (nav_) nav_->Remove(*this);
  nav_ = nullptr;
}

void NavMeshSurface::Register(io::ComponentRegistry& registry) {
  registry.Register<NavMeshSurface>("NavMeshSurface", [](NavMeshSurface& s, const io::Reader& r) {
    NavMeshSettings& n = s.settings;
    // A size below its floor fails here, naming the field, rather than in the build.
    const auto size = [&r](const char* key, float& out, float floor, bool orEqual) {
      r.Get(key, out);
      // Negated so that NaN fails too. A radius of 0 passes through orEqual, while a cellSize of 0
      // is refused.
      if (!(out > floor || (orEqual && out == floor)))
        r.Child(key).Fail(orEqual ? "must not be negative" : "must be above 0");
    };
    size("agentRadius", n.agentRadius, 0, true);
    size("agentHeight", n.agentHeight, 0, false);
    size("agentMaxClimb", n.agentMaxClimb, 0, true);
    size("cellSize", n.cellSize, 0, false);
    size("cellHeight", n.cellHeight, 0, false);
    r.Get("agentMaxSlope", n.agentMaxSlope);
    if (!(n.agentMaxSlope >= 0 && n.agentMaxSlope < 90))
      r.Child("agentMaxSlope").Fail("must be 0 to below 90");
  });
}

}  // namespace engine::nav
