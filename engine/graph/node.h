#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::graph {

enum class Status : uint8_t { Idle, Running, Success, Failure };

class ActionNode;
class ConditionNode;
class ActionTaskBase;
class ConditionTaskBase;
struct Variable;

// What the nodes of one graph share while it is evaluated. Besides the halt flag it keeps the trace of
// the last evaluation: the checks it made (guards and interrupt conditions) with their answers and the
// running actions it updated, in order. An evaluation that began, finished and interrupted nothing leaves
// every node as it was, so the next one takes the same path while each check answers the same and each
// action keeps running: the graph then makes those steps alone (Graph::Tick). At the first step that
// differs it evaluates the tree in full with the steps made so far answered from the trace, so nothing
// runs twice and the outcome is the full evaluation's.
struct Evaluation {
  struct Step {
    ConditionTaskBase* check;  // or
    ActionTaskBase* action;
    uint32_t writes;  // a check that answers from its parameters: their writes when it answered
    bool answer;      // a check's
    bool fromParameters;
  };
  bool halt = false;    // Stop inside a tick: composites stop ticking further children
  bool steady = false;  // the last evaluation changed no node: `steps` is its path
  std::vector<Step> steps;
  // The checks from parameters that begin the path, before any other step: while none of the variables
  // they read (once per read) was written, they all answer the same without being visited.
  size_t lead = 0;
  std::vector<const Variable*> leadReads;
  uint32_t leadWrites = 0;
  size_t replay = 0;  // while evaluating: the first `replay` steps are answered from the trace
  size_t at = 0;      // steps taken so far in this evaluation

  void Changed() { steady = false; }
  // Records a step while the path may still repeat; once something changed, the trace goes unused.
  // Steps past `at` are left from an older path: the graph drops them when the evaluation ends.
  void Trace(const Step& step) {
    if (!steady) return;
    if (at < steps.size())
      steps[at] = step;
    else
      steps.push_back(step);
    ++at;
  }
};

// One node of a running graph. A parent ticks a child once per evaluation while it wants it to run; a
// child that is not running begins afresh on that tick.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // Both in leaves.h: an action leaf is run and stopped without a virtual call.
  Status Tick();
  // Stops the running tasks below this node (their OnStop runs); it begins afresh at its next tick.
  void Interrupt();
  Status status() const { return status_; }
  bool running() const { return status_ == Status::Running; }

  void SetEvaluation(Evaluation* evaluation) { evaluation_ = evaluation; }

 protected:
  // One tick; `fresh` when the node begins afresh with it (it was not running).
  virtual Status Run(bool fresh) = 0;
  virtual void Abort() {}
  bool halted() const { return evaluation_->halt; }
  Evaluation& evaluation() const { return *evaluation_; }

 private:
  friend class ActionNode;
  Status status_ = Status::Idle;
  Evaluation* evaluation_ = nullptr;
  ActionNode* action_ = nullptr;  // this node, when it is an action leaf
};

// A guard or an Interrupt's condition: a Condition node, perhaps inverted. It answers at once and keeps
// no state, so its node is not ticked: the check asks the condition directly.
struct Check {
  ConditionNode* condition = nullptr;  // null: always holds (no guard)
  bool inverted = false;
  bool Holds() const;
};

}  // namespace engine::graph
