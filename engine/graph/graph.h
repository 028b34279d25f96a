#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/graph/node.h"
#include "engine/graph/task.h"
#include "engine/graph/variable.h"

namespace engine::graph {

// One running instance of an authored graph: its node tree, its own (local) variables, and the
// blackboards its parameters are bound to. Made by BuildGraph; run by a GraphOwner.
class Graph {
 public:
  Graph(std::string file);
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;
  ~Graph();

  const std::string& file() const { return file_; }
  Variables& variables() { return *locals_; }

  // Finds every task's agent on `owner`. On a missing one returns the error (file, node and agent type)
  // and binds nothing; empty on success.
  std::string BindAgents(const Object& owner);

  // Running graphs are evaluated by Tick; the first evaluation after Start begins the tree afresh.
  void Start();
  // Interrupts the running tasks (their OnStop runs). From inside a tick, the rest of that tick is skipped
  // and the interruption happens when it returns.
  void Stop();
  bool running() const { return running_; }

  // One evaluation of the tree. A tree that finishes begins again at the next evaluation. While the last
  // evaluation changed no node, only its checks and running actions are made again (see Evaluation).
  void Tick();
  // The runner's test: a running graph whose owner is enabled.
  bool live() const { return running_ && ownerEnabled_; }
  void SetOwnerEnabled(bool enabled) { ownerEnabled_ = enabled; }

 private:
  friend class GraphBuilder;
  struct TaskEntry {
    Task* task;
    std::string where;  // "file: /json/path" of the task's node
    std::string name;
  };

  std::string file_;
  std::shared_ptr<Variables> locals_ = std::make_shared<Variables>();
  std::vector<std::shared_ptr<Variables>> bound_;  // blackboards the parameters point into
  std::unique_ptr<Node> root_;
  // The steps of the last evaluation again; false at the first that differs (from there the tree is
  // evaluated in full).
  bool RetraceSteadyPath();
  void Evaluate();   // the tree in full, from the replayed steps on
  void IndexLead();  // after an evaluation that changed nothing: Evaluation::lead and its reads
  static uint32_t LeadWrites(const Evaluation& e);
  void Halted();  // a Stop inside the tick takes effect

  std::vector<TaskEntry> tasks_;
  Evaluation evaluation_;
  bool running_ = false;
  bool ownerEnabled_ = false;
  bool ticking_ = false;
  bool restartAfterHalt_ = false;
};

}  // namespace engine::graph
