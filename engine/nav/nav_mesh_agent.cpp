/*
 * Ties a component's transform to a slot in a Detour crowd. Most requests only set flags, which
 * SyncIn turns into crowd calls before the crowd moves; SyncOut then copies the result to the
 * transform and detects arrival. `written_` remembers the last synced position, so a transform
 * moved by other code is noticed and the agent is placed again. Unbind gives up the slot but keeps
 * the destination, which lets the agent carry on in another crowd.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/navigation.h"

namespace engine::nav {

namespace {

// Detour slows an agent as it nears its goal and would creep on for ever: this close counts as there.
constexpr float kArrivalTolerance = 0.05f;
// Closer than this to where the agent last put its transform, the transform has not been moved by others.
constexpr float kMovedSquared = 1e-6f;
// Slower than this the heading is left as it is, so an agent coming to rest does not spin.
constexpr float kTurnSpeedSquared = 0.01f;

// Height (index 1) is left out, so a vertical offset between two points never delays arrival.
float FlatDistance(const float* a, const float* b) { return std::hypot(b[0] - a[0], b[2] - a[2]); }

// Along the ground from the agent through its corners, when they reach the end of its path.
bool DistanceToEnd(const dtCrowdAgent& ag, float& out) {
  // No corners means nothing left to walk; SyncOut treats that as arrival only while the target is
  // valid and the path complete.
  if (ag.ncorners == 0) {
    out = 0;
    return true;
  }
  // Detour keeps only the next few corners. Unless the last one is the path's end, their sum would
  // be shorter than the real distance, so none is given.
  if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return false;
  out = FlatDistance(ag.npos, ag.cornerVerts);
  // From (0, 0) through corners (3, 4) and (3, 10) on the ground this adds 5 and 6, giving 11.
  for (int i = 1; i < ag.ncorners; ++i)
    out += FlatDistance(&ag.cornerVerts[(i - 1) * 3], &ag.cornerVerts[i * 3]);
  return true;
}

bool Pending(const dtCrowdAgent& ag) {
  return ag.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         ag.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

NavMeshAgent::~NavMeshAgent() {
  Unbind();
  if (nav_) nav_->Remove(*this);
}

void NavMeshAgent::OnEnable() {
  nav_ = &Frame().Service<Navigation>();
  nav_->Add(*this);
}

void NavMeshAgent::OnDisable() {
  // Unbind marks a kept destination as dirty again, so the flags are cleared after it.
  Unbind();
  hasDestination_ = requestDirty_ = false;
  if (nav_) nav_->Remove(*this);
  nav_ = nullptr;
}

void NavMeshAgent::Bind(Crowd& crowd) {
  const glm::vec3 at = transform().position();
  id_ = crowd.Add(at, Params());
  // When the crowd is full `crowd_` stays null, so Navigation tries to bind again on its next
  // pass; `warnedFull_` keeps those retries from logging every time.
  if (id_ < 0) {
    if (!warnedFull_)
      log::Warning("NavMeshAgent '{}': the crowd is full ({} agents)", object().name(), Crowd::kMaxAgents);
    warnedFull_ = true;
    return;
  }
  crowd_ = &crowd;
  written_ = at;
  needsPlace_ = false;
  // A new crowd knows nothing of an earlier request, so a surviving destination is sent again.
  requestDirty_ = hasDestination_;
  if (stopped_) crowd.Hold(id_);
}

void NavMeshAgent::Unbind() {
  if (!crowd_) return;
  crowd_->Remove(id_);
  crowd_ = nullptr;
  id_ = -1;
  requestDirty_ = hasDestination_;
}

bool NavMeshAgent::moving() const { return crowd_ && !stopped_ && crowd_->onMesh(id_); }

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  NavMeshSurface* surface = nav_ ? nav_->live() : nullptr;
  glm::vec3 at;
  // The snapped point only proves that there is mesh near the target; the target itself is stored
  // and later passed to RequestMove.
  if (!surface || !surface->mesh()->Nearest(target, Crowd::kPlaceExtents, at)) return false;
  destination_ = target;
  hasDestination_ = true;
  requestDirty_ = true;
  return true;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
  NavMeshSurface* surface = nav_ ? nav_->live() : nullptr;
  // Nearest writes `at` only on success, so after a miss the transform still gets the requested
  // position.
  glm::vec3 at = position;
  const bool found = surface && surface->mesh()->Nearest(position, Crowd::kPlaceExtents, at);
  transform().SetPosition(at);
  // Read back from the transform, because SyncIn compares `written_` with what the transform
  // returns.
  written_ = transform().position();
  hasDestination_ = requestDirty_ = false;
  needsPlace_ = false;
  if (crowd_) {
    crowd_->Place(id_, at);
    if (stopped_) crowd_->Hold(id_);
  }
  return found;
}

void NavMeshAgent::ResetPath() {
  hasDestination_ = requestDirty_ = false;
  // A stopped agent is already held, so it is left that way.
  if (crowd_ && !stopped_) crowd_->Stand(id_);
}

void NavMeshAgent::SetStopped(bool stopped) {
  if (stopped == stopped_) return;
  stopped_ = stopped;
  if (stopped) {
    // Held where it is; the path is planned again from wherever it stands when it runs again.
    if (crowd_) crowd_->Hold(id_);
    // SyncIn returns early while stopped, so this stays set and the path counts as pending until
    // the agent runs again.
    requestDirty_ = hasDestination_;
  } else {
    // The next SyncIn places the agent at its transform and then renews the request.
    needsPlace_ = true;
  }
}

bool NavMeshAgent::pathPending() const {
  if (!hasDestination_) return false;
  // The `crowd_` test must come before the agent lookup: an unbound agent has an id of -1.
  return requestDirty_ || !crowd_ || Pending(crowd_->agent(id_));
}

bool NavMeshAgent::hasPath() const { return hasDestination_; }

float NavMeshAgent::remainingDistance() const {
  if (!hasDestination_) return 0;
  if (pathPending()) return glm::distance(transform().position(), destination_);
  // Reaching this line means pathPending was false, which also guarantees that `crowd_` is set.
  const dtCrowdAgent& ag = crowd_->agent(id_);
  if (ag.targetState != DT_CROWDAGENT_TARGET_VALID || ag.partial)
    return std::numeric_limits<float>::infinity();
  return crowd_->PathLength(id_);
}

glm::vec3 NavMeshAgent::velocity() const {
  if (!moving()) return glm::vec3(0.0f);
  const float* v = crowd_->agent(id_).vel;
  return {v[0], v[1], v[2]};
}

bool NavMeshAgent::isOnNavMesh() const { return crowd_ && crowd_->onMesh(id_); }

void NavMeshAgent::SyncIn() {
  if (!crowd_) return;
  const CrowdAgentParams params = Params();
  // The tuning fields are public and may change at any time, so they are compared on each pass,
  // even for a stopped agent.
  if (!crowd_->SameParams(id_, params)) crowd_->SetParams(id_, params);
  if (stopped_) return;
  const glm::vec3 at = transform().position();
  const glm::vec3 moved = at - written_;
  // The limit is a squared length: a shift of 0.002 gives 4e-6, above 1e-6, and places the agent
  // again, while one of 0.0005 is ignored.
  if (needsPlace_ || glm::dot(moved, moved) > kMovedSquared) {
    crowd_->Place(id_, at);
    written_ = at;
    needsPlace_ = false;
    requestDirty_ = hasDestination_;
  }
  if (requestDirty_) {
    requestDirty_ = false;
    // A refused request drops the destination, so the path does not stay pending for ever.
    if (!crowd_->RequestMove(id_, destination_)) hasDestination_ = false;
  }
}

void NavMeshAgent::SyncOut(float dt) {
  if (!moving()) return;
  const dtCrowdAgent& ag = crowd_->agent(id_);
  const glm::vec3 at(ag.npos[0], ag.npos[1], ag.npos[2]);
  if (at != written_) {
    transform().SetPosition(at);
    written_ = transform().position();
  }

  const float vx = ag.vel[0], vz = ag.vel[2];
  if (angularSpeed > 0 && vx * vx + vz * vz > kTurnSpeedSquared) {
    const glm::vec3 f = transform().forward();
    const float heading = std::atan2(f.x, f.z);
    float turn = std::atan2(vx, vz) - heading;
    // Wraps the turn to the shorter way round: from a heading of 170 degrees to a motion of -170
    // the difference is -340, which becomes +20.
    turn = std::remainder(turn, 2 * std::numbers::pi_v<float>);
    const float step = glm::radians(angularSpeed) * dt;
    // At 720 degrees/s and a dt of 1/60 s the step is 12 degrees, so a turn of 20 takes two
    // frames.
    turn = std::clamp(turn, -step, step);
    transform().SetRotation(glm::angleAxis(heading + turn, glm::vec3(0, 1, 0)));
  }

  float left = 0;
  // A partial path ends short of the destination, so its end must not count as arrival.
  const bool nearEnd = hasDestination_ && ag.targetState == DT_CROWDAGENT_TARGET_VALID && !ag.partial &&
                       DistanceToEnd(ag, left);
  if (nearEnd && left <= std::max(stoppingDistance, kArrivalTolerance)) {
    crowd_->Stand(id_);
    hasDestination_ = false;
  }
  // Avoidance shies away from a wall ahead, and a cover point lies right by its block: the last stretch
  // (where Detour slows the agent down) goes straight in.
  crowd_->SetAvoidance(id_, !(nearEnd && left < 2 * radius));
}

void NavMeshAgent::Register(io::ComponentRegistry& registry) {
  registry.Register<NavMeshAgent>("NavMeshAgent", [](NavMeshAgent& a, const io::Reader& r) {
    r.Get("speed", a.speed);
    r.Get("acceleration", a.acceleration);
    r.Get("angularSpeed", a.angularSpeed);
    r.Get("stoppingDistance", a.stoppingDistance);
    r.Get("radius", a.radius);
    r.Get("height", a.height);
  });
}

}  // namespace engine::nav
