#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/nav/nav_mesh_settings.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::nav {

class Crowd;
class NavMesh;
class Navigation;

// A navigation mesh built from the solids (MeshRenderers) under its object when it first wakes, so a
// level builds its mesh as it loads, with the crowd that its agents join. Ground the agent fits on is
// walkable; walls, covers and props are obstacles. A mesh that cannot be built throws (naming the scene),
// which fails the scene's load.
class NavMeshSurface : public Component {
 public:
  NavMeshSettings settings;

  NavMeshSurface();
  ~NavMeshSurface() override;

  // Null before it has woken.
  NavMesh* mesh() const { return mesh_.get(); }
  Crowd* crowd() const { return crowd_.get(); }

  // "NavMeshSurface": {"agentRadius": 0.35, "agentHeight": 1.8, "agentMaxClimb": 0.3,
  //                    "agentMaxSlope": 45, "cellSize": 0.125, "cellHeight": 0.1}
  static void Register(io::ComponentRegistry& registry);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;
  Navigation* nav_ = nullptr;  // set while listed with it
  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<Crowd> crowd_;
};

}  // namespace engine::nav
