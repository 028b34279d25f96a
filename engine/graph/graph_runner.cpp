/*
 * Hooks into the Graphs phase and ticks the live graphs in registration order. Each owner stores
 * its index in entries_, so SetGraph and Remove need no search, and that index must be renewed
 * whenever entries move.
 */
#include "engine/graph/graph_runner.h"

#include <algorithm>

#include "engine/core/frame_context.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_owner.h"

namespace engine::graph {

GraphRunner::GraphRunner() : hooks_(&Frame().hooks) {
  hook_ = hooks_->Add(Phase::Graphs, [this] { Tick(); });
}

GraphRunner::~GraphRunner() { hooks_->Remove(hook_); }

void GraphRunner::Add(GraphOwner& owner) {
  owner.runnerSlot_ = entries_.size();
  entries_.push_back({owner.graph_.get(), &owner});
}

void GraphRunner::SetGraph(GraphOwner& owner) { entries_[owner.runnerSlot_].graph = owner.graph_.get(); }

void GraphRunner::Remove(GraphOwner& owner) {
  const size_t slot = owner.runnerSlot_;
  // Matching the owner as well as the index makes removing an unregistered owner harmless.
  if (slot >= entries_.size() || entries_[slot].owner != &owner) return;
  if (ticking_) {
    // Erasing during a tick would shift later entries under the loop and skip one, so the slot is
    // only blanked.
    entries_[slot] = {nullptr, nullptr};
    holes_ = true;
    return;
  }
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(slot));
  for (size_t i = slot; i < entries_.size(); ++i) entries_[i].owner->runnerSlot_ = i;
}

void GraphRunner::Tick() {
  ticking_ = true;
  // Owners added during the pass wait for the next frame.
  const size_t n = entries_.size();
  // Indexed rather than iterated, since an Add during a tick may reallocate entries_.
  for (size_t i = 0; i < n; ++i)
    if (Graph* g = entries_[i].graph; g && g->live()) g->Tick();
  ticking_ = false;
  if (holes_) {
    std::erase_if(entries_, [](const Entry& e) { return e.owner == nullptr; });
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].owner->runnerSlot_ = i;
    holes_ = false;
  }
}

}  // namespace engine::graph
