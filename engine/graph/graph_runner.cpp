#include "engine/graph/graph_runner.h"

#include <algorithm>

#include "engine/core/frame_context.h"
#include "engine/graph/graph_owner.h"

namespace engine::graph {

GraphRunner::GraphRunner() : hooks_(&Frame().hooks) {
  hook_ = hooks_->Add(Phase::Graphs, [this] { Tick(); });
}

GraphRunner::~GraphRunner() { hooks_->Remove(hook_); }

void GraphRunner::Add(GraphOwner& owner) { owners_.push_back(&owner); }

void GraphRunner::Remove(GraphOwner& owner) {
  auto it = std::find(owners_.begin(), owners_.end(), &owner);
  if (it == owners_.end()) return;
  if (ticking_) {
    *it = nullptr;
    holes_ = true;
  } else {
    owners_.erase(it);
  }
}

void GraphRunner::Tick() {
  ticking_ = true;
  // Owners added during the pass wait for the next frame.
  const size_t n = owners_.size();
  for (size_t i = 0; i < n; ++i) {
    GraphOwner* owner = owners_[i];
    if (owner && owner->graph_ && owner->isActiveAndEnabled()) owner->graph_->Tick();
  }
  ticking_ = false;
  if (holes_) {
    std::erase(owners_, nullptr);
    holes_ = false;
  }
}

}  // namespace engine::graph
