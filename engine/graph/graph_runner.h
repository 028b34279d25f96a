#pragma once
#include <vector>

#include "engine/core/hooks.h"

namespace engine::graph {

class Graph;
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
  // The owner loaded another graph.
  void SetGraph(GraphOwner& owner);
  void Tick();

 private:
  // The graphs by owner, in registration order; a tick reads the graph alone.
  struct Entry {
    Graph* graph;
    GraphOwner* owner;  // null: a slot left by a removal during a tick, compacted after it
  };
  std::vector<Entry> entries_;
  Hooks* hooks_;
  Hooks::Id hook_;
  bool ticking_ = false;
  bool holes_ = false;
};

}  // namespace engine::graph
