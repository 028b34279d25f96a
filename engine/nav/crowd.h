#pragma once
#include <DetourCrowd.h>
#include <glm/glm.hpp>

namespace engine::nav {

class NavMesh;

// What the crowd needs of one agent.
struct CrowdAgentParams {
  float radius = 0.35f;
  float height = 1.8f;
  float speed = 3.5f;
  float acceleration = 40;
};

// A Detour crowd over one mesh: agents live in its slots, reached by slot id (dense, reused after
// removal). Steering, avoidance and path planning are Detour's; this adds placing an agent anywhere (a
// warp, or a re-sync from its transform) and holding one still.
class Crowd {
 public:
  static constexpr int kMaxAgents = 32;
  // The box an agent searches for the mesh around where it is put.
  static constexpr glm::vec3 kPlaceExtents{2.0f, 2.0f, 2.0f};

  explicit Crowd(NavMesh& mesh);
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;
  ~Crowd();

  NavMesh& mesh() const { return *mesh_; }
  dtCrowd& detour() { return *crowd_; }

  // A new agent placed at `position`; -1 when every slot is taken.
  int Add(const glm::vec3& position, const CrowdAgentParams& params);
  void Remove(int id);
  const dtCrowdAgent& agent(int id) const { return *crowd_->getAgent(id); }
  bool onMesh(int id) const { return agent(id).state == DT_CROWDAGENT_STATE_WALKING; }
  void SetParams(int id, const CrowdAgentParams& params);
  bool SameParams(int id, const CrowdAgentParams& params) const;

  // At rest on the mesh point nearest `position` with no target; false (and off the mesh, so it waits)
  // when there is none within kPlaceExtents.
  bool Place(int id, const glm::vec3& position);
  // Plans toward the mesh point nearest `target`; false when there is none.
  bool RequestMove(int id, const glm::vec3& target);
  // Drops the target and stands still, velocity exactly zero.
  void Stand(int id);
  // Keeps the agent where it is, at rest, without a path (others still steer around it).
  void Hold(int id);
  // Whether it steers around walls and others ahead of time (collisions are resolved either way).
  void SetAvoidance(int id, bool on);

  // Length along the mesh of the rest of the agent's path to the end of its corridor.
  float PathLength(int id);

  void Update(float dt) { crowd_->update(dt, nullptr); }

 private:
  NavMesh* mesh_;
  dtCrowd* crowd_;
};

}  // namespace engine::nav
