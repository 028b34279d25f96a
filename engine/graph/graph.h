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
    std::unique_ptr<Task> task;  // the nodes point at it
    std::string where;           // "file: /json/path" of the task's node
    std::string name;
  };

  std::string file_;
  std::shared_ptr<Variables> locals_ = std::make_shared<Variables>();
  std::vector<std::shared_ptr<Variables>> bound_;  // blackboards the parameters point into
  std::vector<Node> nodes_;                        // the tree in pre-order; the root first
  // The steps of the last evaluation again; false at the first that differs (from there the tree is
  // evaluated in full).
  bool RetraceSteadyPath();
  void Evaluate();   // the tree in full, from the replayed steps on (graph_nodes.cpp)
  void IndexLead();  // after an evaluation that changed nothing: Evaluation::lead and its reads
  static uint32_t LeadWrites(const Evaluation& e);
  void Halted();  // a Stop inside the tick takes effect

  // The node walk (graph_nodes.cpp). Tick runs a node once, begun afresh when it was not running;
  // Interrupt stops the running tasks below it (their OnStop runs), and it begins afresh at its next tick.
  // Each takes the array, which never grows while the graph runs.
  void InterruptRoot();
  Status TickNode(Node* nodes, uint32_t i);
  Status RunNode(Node* nodes, uint32_t i, bool fresh);
  Status RunSequence(Node* nodes, uint32_t i, bool fresh);
  Status RunSelector(Node* nodes, uint32_t i, bool fresh);
  Status RunParallel(Node* nodes, uint32_t i, bool fresh);
  Status RunRepeat(Node* nodes, uint32_t i, bool fresh);
  Status RunInvert(Node* nodes, uint32_t i);
  Status RunInterrupt(Node* nodes, uint32_t i);
  Status StepAction(ActionTaskBase& task, bool fresh);
  void InterruptNode(Node* nodes, uint32_t i);
  void AbortNode(Node* nodes, uint32_t i);  // stops what runs below a running node
  bool Holds(const Check& check);
  bool Answer(const Check& check);  // a check's task asked, through the trace

  std::vector<TaskEntry> tasks_;
  Evaluation evaluation_;
  bool running_ = false;
  bool ownerEnabled_ = false;
  bool ticking_ = false;
  bool restartAfterHalt_ = false;
};

// Inline in the runner's loop: a steady graph's evaluation is its trace again, without a call.
inline void Graph::Tick() {
  if (!running_) return;
  ticking_ = true;
  if (!evaluation_.steady || !RetraceSteadyPath()) Evaluate();
  ticking_ = false;
  if (evaluation_.halt) Halted();
}

inline bool Graph::RetraceSteadyPath() {
  Evaluation& e = evaluation_;
  const bool leadSame = WritesTo(e.leadReads) == e.leadWrites;
  // No step changes the trace: it is read in place.
  Evaluation::Step* const first = e.steps.data();
  Evaluation::Step* const end = first + e.steps.size();
  for (Evaluation::Step* step = leadSame ? first + e.lead : first; step != end; ++step) {
    bool same;
    if (step->action) {
      same = step->action->UpdateRunning();
    } else {
      if (step->fromParameters) {
        // Nothing it reads was written: the same answer, without asking.
        const uint32_t writes = WritesTo(step->check->bound_);
        if (writes == step->writes) continue;
        step->writes = writes;
      }
      const bool answer = step->check->OnCheck();
      same = answer == step->answer;
      step->answer = answer;
    }
    if (!same || e.halt) {
      e.replay = static_cast<size_t>(step - e.steps.data()) + 1;
      return false;
    }
  }
  if (!leadSame) e.leadWrites = LeadWrites(e);
  return true;
}

}  // namespace engine::graph
