/*
 * Wraps a Detour crowd so that agents can be added, warped, sent to a target, stopped and measured
 * by slot id. Positions and targets are first snapped to the mesh through NavMesh::Nearest, and
 * Place and RequestMove return false when that finds nothing. Some methods write straight into
 * Detour's agent record, so velocities, corners and corridor have to be kept consistent by hand.
 */
#include "engine/nav/crowd.h"

#include <cassert>
#include <cstdlib>

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/nav_mesh.h"

namespace engine::nav {

namespace {

constexpr int kMaxStraightPath = 32;

dtCrowdAgentParams DetourParams(const CrowdAgentParams& p) {
  dtCrowdAgentParams d{};
  d.radius = p.radius;
  d.height = p.height;
  d.maxAcceleration = p.acceleration;
  d.maxSpeed = p.speed;
  // With the default radius of 0.35 this looks 4.2 units around for neighbours and walls, and the
  // path optimization range is 10.5.
  d.collisionQueryRange = p.radius * 12;
  d.pathOptimizationRange = p.radius * 30;
  // No separation: it pushes an agent slowing into its goal away from others already resting nearby, and
  // the two can balance short of the goal for ever. Avoidance and collisions keep agents apart.
  d.separationWeight = 0;
  d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS |
                  DT_CROWD_OPTIMIZE_TOPO;
  d.obstacleAvoidanceType = 0;
  d.queryFilterType = 0;
  return d;
}

void ZeroMotion(dtCrowdAgent& ag) {
  dtVset(ag.dvel, 0, 0, 0);
  dtVset(ag.nvel, 0, 0, 0);
  dtVset(ag.vel, 0, 0, 0);
  dtVset(ag.disp, 0, 0, 0);
  ag.desiredSpeed = 0;
}

}  // namespace

Crowd::Crowd(NavMesh& mesh) : mesh_(&mesh), crowd_(dtAllocCrowd()) {
  // Fails only when out of memory.
  if (!crowd_ || !crowd_->init(kMaxAgents, mesh.settings().agentRadius * 2, &mesh.detour())) std::abort();
  *crowd_->getEditableFilter(0) = mesh.filter();
}

Crowd::~Crowd() { dtFreeCrowd(crowd_); }

int Crowd::Add(const glm::vec3& position, const CrowdAgentParams& params) {
  const dtCrowdAgentParams d = DetourParams(params);
  const int id = crowd_->addAgent(&position.x, &d);
  // The result is dropped: an agent with no mesh nearby still gets its slot, and onMesh tells the
  // two cases apart.
  if (id >= 0) Place(id, position);
  return id;
}

void Crowd::Remove(int id) { crowd_->removeAgent(id); }

// Rewrites the update flags too, so avoidance turned off through SetAvoidance is on again
// afterwards.
void Crowd::SetParams(int id, const CrowdAgentParams& params) {
  const dtCrowdAgentParams d = DetourParams(params);
  crowd_->updateAgentParameters(id, &d);
}

bool Crowd::SameParams(int id, const CrowdAgentParams& p) const {
  const dtCrowdAgentParams& d = agent(id).params;
  return d.radius == p.radius && d.height == p.height && d.maxSpeed == p.speed &&
         d.maxAcceleration == p.acceleration;
}

bool Crowd::Place(int id, const glm::vec3& position) {
  // What addAgent does, for an agent already in the crowd: Detour has no teleport of its own.
  dtCrowdAgent& ag = *crowd_->getEditableAgent(id);
  glm::vec3 at = position;
  dtPolyRef ref = 0;
  const bool found = mesh_->Nearest(position, kPlaceExtents, at, &ref);
  ag.corridor.reset(ref, &at.x);
  ag.boundary.reset();
  ag.partial = false;
  ag.topologyOptTime = 0;
  ag.targetReplanTime = 0;
  ag.nneis = 0;
  ag.ncorners = 0;
  ZeroMotion(ag);
  dtVcopy(ag.npos, &at.x);
  // Detour's update passes over agents in the invalid state, so one off the mesh waits until it is
  // placed again.
  ag.state = found ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
  crowd_->resetMoveTarget(id);
  return found;
}

bool Crowd::RequestMove(int id, const glm::vec3& target) {
  glm::vec3 at;
  dtPolyRef ref = 0;
  // Returns before touching the agent, so a target it already had stays in force.
  if (!mesh_->Nearest(target, kPlaceExtents, at, &ref)) return false;
  return crowd_->requestMoveTarget(id, ref, &at.x);
}

void Crowd::Stand(int id) {
  crowd_->resetMoveTarget(id);
  dtCrowdAgent& ag = *crowd_->getEditableAgent(id);
  ZeroMotion(ag);
  ag.ncorners = 0;
}

void Crowd::Hold(int id) {
  const float zero[3] = {0, 0, 0};
  // A zero velocity request replaces the path target, whereas Stand leaves the agent with no
  // request at all. Clearing the motion as well stops it at once instead of braking within its
  // acceleration limit.
  crowd_->requestMoveVelocity(id, zero);
  ZeroMotion(*crowd_->getEditableAgent(id));
}

void Crowd::SetAvoidance(int id, bool on) {
  dtCrowdAgentParams p = agent(id).params;
  const unsigned char flags =
      on ? p.updateFlags | DT_CROWD_OBSTACLE_AVOIDANCE : p.updateFlags & ~DT_CROWD_OBSTACLE_AVOIDANCE;
  if (flags == p.updateFlags) return;
  p.updateFlags = flags;
  crowd_->updateAgentParameters(id, &p);
}

float Crowd::PathLength(int id) {
  const dtCrowdAgent& ag = agent(id);
  const dtPathCorridor& c = ag.corridor;
  if (c.getPathCount() == 0) return 0;
  float points[kMaxStraightPath * 3];
  int count = 0;
  mesh_->query().findStraightPath(ag.npos, c.getTarget(), c.getPath(), c.getPathCount(), points, nullptr,
                                  nullptr, &count, kMaxStraightPath);
  float length = 0;
  // Corners at (0,0,0), (3,0,0) and (3,0,4) give 3 + 4 = 7.
  for (int i = 1; i < count; ++i) length += dtVdist(&points[(i - 1) * 3], &points[i * 3]);
  // A path longer than the buffer: the rest as the crow flies.
  if (count == kMaxStraightPath) length += dtVdist(&points[(count - 1) * 3], c.getTarget());
  return length;
}

}  // namespace engine::nav
