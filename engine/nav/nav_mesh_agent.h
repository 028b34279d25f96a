#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/nav/crowd.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::nav {

class Navigation;

// Runs its object over the navigation mesh as a member of the mesh's crowd. Each frame after the
// components' Update the crowd moves it and it writes its transform (position, and its heading turned
// toward its motion). Requests (SetDestination, stop, resume) made during a frame reach the crowd in the
// next navigation pass.
//
// At the end of a path it clears the path and stands with a velocity of exactly zero. While stopped it
// leaves its transform alone (a tween may move it then); when it runs again it starts from wherever its
// transform has been put. Without a mesh it stays where it is and takes no destination.
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;          // top speed, m/s
  float acceleration = 40;     // m/s²: how fast it reaches its speed and comes to rest
  float angularSpeed = 720;    // degrees/s it turns toward its motion; 0 leaves its heading alone
  float stoppingDistance = 0;  // it stops this far from its destination
  float radius = 0.35f;        // for keeping apart from the other agents
  float height = 1.8f;

  ~NavMeshAgent() override;

  // Plans a path to the mesh point nearest `target` (from the next navigation pass). False, and nothing
  // changes, when there is no mesh or no mesh point near the target.
  bool SetDestination(const glm::vec3& target);
  // Puts the agent (and its transform) at the mesh point nearest `position` now and drops its path. Without
  // a mesh point near it the transform still goes to `position`, and false tells that it is off the mesh.
  bool Warp(const glm::vec3& position);
  void ResetPath();

  bool isStopped() const { return stopped_; }
  void SetStopped(bool stopped);

  // From SetDestination until the crowd holds a complete path for it (Detour plans over several passes
  // and may walk a partial path meanwhile).
  bool pathPending() const;
  // A destination is set, planned, and not reached yet.
  bool hasPath() const;
  // Along the path to the destination: 0 without one, the straight line while the path is pending, and
  // infinity while only a partial path leads toward it (the destination cannot be reached).
  float remainingDistance() const;
  // Zero while stopped, off the mesh or at rest.
  glm::vec3 velocity() const;
  const glm::vec3& destination() const { return destination_; }
  bool isOnNavMesh() const;

  // "NavMeshAgent": {"speed": 3.5, "acceleration": 40, "angularSpeed": 720, "stoppingDistance": 0,
  //                  "radius": 0.35, "height": 1.8}
  static void Register(io::ComponentRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;
  CrowdAgentParams Params() const { return {radius, height, speed, acceleration}; }
  void Bind(Crowd& crowd);
  void Unbind();
  void SyncIn();           // this frame's requests, before the crowd moves
  void SyncOut(float dt);  // the crowd's move onto the transform, and arrival
  bool moving() const;     // bound, on the mesh and not stopped

  Navigation* nav_ = nullptr;  // set while listed with it
  size_t listSlot_ = 0;        // index in the navigation's list
  Crowd* crowd_ = nullptr;     // the crowd it is a member of; null until the first pass on a mesh
  int id_ = -1;                // its slot in that crowd
  glm::vec3 destination_{0.0f};
  glm::vec3 written_{0.0f};  // the position it last gave its transform
  bool hasDestination_ = false;
  bool requestDirty_ = false;  // the destination has not reached the crowd yet
  bool needsPlace_ = false;    // start from the transform at the next pass
  bool stopped_ = false;
  bool warnedFull_ = false;
};

}  // namespace engine::nav
