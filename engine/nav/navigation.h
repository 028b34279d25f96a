#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/hooks.h"

namespace engine::nav {

class NavMeshAgent;
class NavMeshSurface;

// The navigation of one frame context (engine::Frame().Service<nav::Navigation>()): the enabled surfaces
// and agents. In the Navigation phase of every frame, after the components' Update: every agent hands its
// requests to the crowd of the live surface, the crowd moves them, and each writes its transform. The live
// surface is the one enabled most recently; agents of a surface that goes away join the next live one.
class Navigation {
 public:
  Navigation();
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;
  ~Navigation();

  NavMeshSurface* live() const { return surfaces_.empty() ? nullptr : surfaces_.back(); }
  const std::vector<NavMeshAgent*>& agents() const { return agents_; }

  // The nearest point within `maxDistance` of `position` on the mesh of any enabled surface.
  bool SamplePosition(const glm::vec3& position, float maxDistance, glm::vec3& out) const;

  // One pass; the Navigation phase calls it.
  void Run();

 private:
  friend class NavMeshAgent;
  friend class NavMeshSurface;
  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  void Add(NavMeshSurface& surface);
  void Remove(NavMeshSurface& surface);

  std::vector<NavMeshAgent*> agents_;  // dense; each agent knows its slot
  std::vector<NavMeshSurface*> surfaces_;
  Hooks* hooks_;
  Hooks::Id hook_ = 0;
};

// The nearest point on the navigation mesh within `maxDistance` of `position`, over all areas;
// `position` itself when there is none (or no mesh).
glm::vec3 SampleNavMeshPosition(const glm::vec3& position, float maxDistance);

}  // namespace engine::nav
