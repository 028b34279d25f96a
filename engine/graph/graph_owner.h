#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/graph/graph.h"

namespace engine::graph {

class GraphRunner;

// Owns and runs one graph: evaluated once a frame in the Graphs phase while running, owners in the order
// they woke. Not running until StartGraph, unless `startOnEnable` is set (then it starts on every enable).
// Disabling the owner stops the graph. Task agents are the owner's object's components.
class GraphOwner : public Component {
 public:
  GraphOwner() = default;
  ~GraphOwner() override;

  bool startOnEnable = false;
  std::string graphFile;         // loaded by the first StartGraph when no graph is loaded yet
  std::string globalBlackboard;  // name of the global blackboard the graph's variables may bind to

  // Replaces the graph (stopping the current one). Throws io::LoadError naming the file and the node.
  void Load(const std::string& file);
  void Load(const nlohmann::json& doc, const std::string& file);

  // Binds the agents and starts; the first evaluation is in the next Graphs phase. False, with the error
  // logged, when the graph cannot load or an agent is missing; the graph then does not run.
  bool StartGraph();
  // Stops the graph: the running tasks' OnStop runs. Variables keep their values.
  void StopGraph();
  bool RestartGraph();
  bool running() const { return graph_ && graph_->running(); }

  Graph* graph() const { return graph_.get(); }
  // The graph's local variables; a graph must be loaded.
  Variables& variables() const { return graph_->variables(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class GraphRunner;
  void Register();
  std::unique_ptr<Graph> graph_;
  GraphRunner* runner_ = nullptr;
  size_t runnerSlot_ = 0;
  bool enabledNow_ = false;  // between OnEnable and OnDisable
};

}  // namespace engine::graph
