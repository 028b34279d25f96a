#include "engine/nav/navigation.h"

#include <algorithm>
#include <cassert>

#include "engine/core/frame_context.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"

namespace engine::nav {

Navigation::Navigation() : hooks_(&Frame().hooks) {
  agents_.reserve(Crowd::kMaxAgents);
  surfaces_.reserve(2);
  hook_ = hooks_->Add(Phase::Navigation, [this] { Run(); });
}

Navigation::~Navigation() {
  hooks_->Remove(hook_);
  // Components still listed (an object outside every scene) must not reach back into a dead service.
  for (NavMeshAgent* a : agents_) a->nav_ = nullptr;
  for (NavMeshSurface* s : surfaces_) s->nav_ = nullptr;
}

void Navigation::Add(NavMeshAgent& agent) {
  agent.listSlot_ = agents_.size();
  agents_.push_back(&agent);
}

void Navigation::Remove(NavMeshAgent& agent) {
  const size_t slot = agent.listSlot_;
  if (slot >= agents_.size() || agents_[slot] != &agent) return;
  agents_[slot] = agents_.back();  // the order of agents does not matter to the crowd
  agents_[slot]->listSlot_ = slot;
  agents_.pop_back();
}

void Navigation::Add(NavMeshSurface& surface) {
  std::erase(surfaces_, &surface);
  surfaces_.push_back(&surface);
}

void Navigation::Remove(NavMeshSurface& surface) {
  // Its crowd goes with it: its members wait, unbound, for the next live surface.
  for (NavMeshAgent* a : agents_)
    if (a->crowd_ == surface.crowd()) a->Unbind();
  std::erase(surfaces_, &surface);
}

bool Navigation::SamplePosition(const glm::vec3& position, float maxDistance, glm::vec3& out) const {
  bool found = false;
  float best = 0;
  for (NavMeshSurface* s : surfaces_) {
    glm::vec3 at;
    if (!s->mesh()->SamplePosition(position, maxDistance, at)) continue;
    const float d = glm::distance(position, at);
    if (!found || d < best) {
      found = true;
      best = d;
      out = at;
    }
  }
  return found;
}

void Navigation::Run() {
  NavMeshSurface* surface = live();
  if (!surface) return;
  Crowd& crowd = *surface->crowd();
  // Nothing here enables, disables or destroys components, so the list holds still while it runs.
  for (NavMeshAgent* a : agents_) {
    if (a->crowd_ != &crowd) {
      a->Unbind();
      a->Bind(crowd);
    }
    a->SyncIn();
  }
  const float dt = Frame().time.deltaTime;
  if (dt > 0) crowd.Update(dt);
  for (NavMeshAgent* a : agents_) a->SyncOut(dt);
}

glm::vec3 SampleNavMeshPosition(const glm::vec3& position, float maxDistance) {
  glm::vec3 at = position;
  Frame().Service<Navigation>().SamplePosition(position, maxDistance, at);
  return at;
}

}  // namespace engine::nav
