#pragma once
#include <vector>

#include "engine/core/hooks.h"

namespace engine::graph {

class GraphOwner;

// Evaluates every running graph once a frame in the Graphs phase, owners in the order they registered.
// One per frame context: Frame().Service<GraphRunner>().
class GraphRunner {
 public:
  GraphRunner();
  GraphRunner(const GraphRunner&) = delete;
  GraphRunner& operator=(const GraphRunner&) = delete;
  ~GraphRunner();

  void Add(GraphOwner& owner);
  void Remove(GraphOwner& owner);
  void Tick();

 private:
  std::vector<GraphOwner*> owners_;  // null slots left by removals during a tick, compacted after it
  Hooks* hooks_;
  Hooks::Id hook_;
  bool ticking_ = false;
  bool holes_ = false;
};

}  // namespace engine::graph
