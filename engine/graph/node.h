#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::graph {

enum class Status : uint8_t { Idle, Running, Success, Failure };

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

// A guard or an Interrupt's condition: a Condition node, perhaps inverted. It answers at once and keeps
// no state, so it is not ticked: the graph asks its task directly, through the trace.
struct Check {
  ConditionTaskBase* task = nullptr;  // null: always holds (no guard)
  bool inverted = false;
  bool fromParameters = false;  // the task's AnswersFromParameters, asked once when it loads
};

enum class NodeKind : uint8_t { Sequence, Selector, Parallel, Repeat, Invert, Interrupt, Action, Condition };

// One node of a running graph, a plain record in its graph's array. The array holds the tree in
// pre-order: a node's first child follows it, and each child's subtree ends where the next child begins,
// so a node's children are walked as i + 1, nodes[i + 1].end, ... up to its own `end`. A parent ticks a
// child once per evaluation while it wants it to run; a child that is not running begins afresh on that
// tick. The graph walks the records (graph_nodes.cpp).
struct Node {
  NodeKind kind = NodeKind::Action;
  Status status = Status::Idle;
  bool any = false;      // Parallel: finishes with the first child that finishes
  uint32_t end = 0;      // one past the last record of its subtree
  uint32_t current = 0;  // Sequence, Selector: the current child (`end`: none); Repeat: runs so far
  int times = 0;         // Repeat: runs to make (0: forever)
  Check guard;           // as a composite's child: checked before it begins and while it runs
  Check condition;       // Interrupt: its condition; Condition: its task
  ActionTaskBase* action = nullptr;  // Action
};

}  // namespace engine::graph
