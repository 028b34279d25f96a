#include <cassert>

#include "engine/graph/graph.h"

// The node walk over the records: no virtual call but the tasks' own steps.
namespace engine::graph {

inline Status Graph::StepAction(ActionTaskBase& task, bool fresh) {
  Evaluation& e = evaluation_;
  if (fresh) {
    task.Execute();
  } else if (e.at < e.replay) {
    assert(e.steps[e.at].action == &task && "a replay takes the traced path");
    ++e.at;  // updated already, by the steady pass this replay continues
  } else {
    task.UpdateRunning();  // the state is read below
    e.Trace({nullptr, &task, 0, false, false});
  }
  // A task interrupted inside its own step (left idle) still counts as running here.
  using State = ActionTaskBase::State;
  static_assert(static_cast<Status>(State::Running) == Status::Running &&
                static_cast<Status>(State::Succeeded) == Status::Success &&
                static_cast<Status>(State::Failed) == Status::Failure);
  const State state = task.state_;
  return state == State::Idle ? Status::Running : static_cast<Status>(state);
}

// Inline where a parent ticks a child: a leaf is stepped in place, and each kind of inner node has a
// function of its own, called directly.
inline Status Graph::RunNode(Node* nodes, uint32_t i, bool fresh) {
  Node& n = nodes[i];
  switch (n.kind) {
    case NodeKind::Sequence:
      return RunSequence(nodes, i, fresh);
    case NodeKind::Selector:
      return RunSelector(nodes, i, fresh);
    case NodeKind::Parallel:
      return RunParallel(nodes, i, fresh);
    case NodeKind::Repeat:
      return RunRepeat(nodes, i, fresh);
    case NodeKind::Invert:
      return RunInvert(nodes, i);
    case NodeKind::Interrupt:
      return RunInterrupt(nodes, i);
    case NodeKind::Action:
      return StepAction(*n.action, fresh);
    // Success when the condition task's check is true, else failure; never running.
    case NodeKind::Condition:
      return n.condition.task->OnCheck() ? Status::Success : Status::Failure;
  }
  return Status::Failure;
}

inline Status Graph::TickNode(Node* nodes, uint32_t i) {
  Node& n = nodes[i];
  const bool fresh = n.status != Status::Running;
  if (fresh) evaluation_.Changed();
  // An action leaf is stepped here, without the walk's switch.
  n.status = n.kind == NodeKind::Action ? StepAction(*n.action, fresh) : RunNode(nodes, i, fresh);
  if (n.status != Status::Running) evaluation_.Changed();
  return n.status;
}

inline void Graph::InterruptNode(Node* nodes, uint32_t i) {
  Node& n = nodes[i];
  if (n.status == Status::Running) {
    evaluation_.Changed();
    if (n.kind == NodeKind::Action)
      n.action->Interrupt();
    else
      AbortNode(nodes, i);
  }
  n.status = Status::Idle;
}

void Graph::AbortNode(Node* nodes, uint32_t i) {
  Node& n = nodes[i];
  switch (n.kind) {
    case NodeKind::Sequence:
    case NodeKind::Selector:  // only the current child can be running
      if (n.current < n.end) InterruptNode(nodes, n.current);
      break;
    case NodeKind::Parallel:
      for (uint32_t c = i + 1; c < n.end; c = nodes[c].end) InterruptNode(nodes, c);
      break;
    case NodeKind::Repeat:
    case NodeKind::Invert:
    case NodeKind::Interrupt:
      InterruptNode(nodes, i + 1);
      break;
    case NodeKind::Action:
      n.action->Interrupt();
      break;
    case NodeKind::Condition:
      break;
  }
}

inline bool Graph::Answer(const Check& check) {
  Evaluation& e = evaluation_;
  if (e.at < e.replay) {
    assert(e.steps[e.at].check == check.task && "a replay takes the traced path");
    return e.steps[e.at++].answer;
  }
  if (!e.steady) return check.task->OnCheck();  // the trace goes unused
  const uint32_t writes = check.fromParameters ? WritesTo(check.task->bound_) : 0;
  const bool answer = check.task->OnCheck();
  e.Trace({check.task, nullptr, writes, answer, check.fromParameters});
  return answer;
}

inline bool Graph::Holds(const Check& check) { return !check.task || Answer(check) != check.inverted; }

// Runs children in order until one fails. A running child whose guard fails is interrupted and
// fails the sequence.
Status Graph::RunSequence(Node* nodes, uint32_t i, bool fresh) {
  Node& n = nodes[i];
  if (fresh) n.current = i + 1;
  while (n.current < n.end) {
    const uint32_t c = n.current;
    if (!Holds(nodes[c].guard)) {
      InterruptNode(nodes, c);
      return Status::Failure;
    }
    const Status s = TickNode(nodes, c);
    if (s == Status::Running || evaluation_.halt) return Status::Running;
    if (s == Status::Failure) return Status::Failure;
    n.current = nodes[c].end;
  }
  return Status::Success;
}

// Runs children in order until one succeeds or runs; a child whose guard fails is skipped. When the
// running child's guard fails, it is interrupted and the selector chooses again from its first child
// in the same evaluation, so the branch of a new state begins as soon as the write is seen.
Status Graph::RunSelector(Node* nodes, uint32_t i, bool fresh) {
  Node& n = nodes[i];
  if (fresh) n.current = n.end;
  uint32_t from = i + 1;
  if (n.current < n.end && nodes[n.current].status == Status::Running) {
    const uint32_t c = n.current;
    if (Holds(nodes[c].guard)) {
      const Status s = TickNode(nodes, c);
      if (s == Status::Running || evaluation_.halt) return Status::Running;
      if (s == Status::Success) return Status::Success;
      from = nodes[c].end;
    } else {
      InterruptNode(nodes, c);
    }
  }
  for (uint32_t c = from; c < n.end; c = nodes[c].end) {
    if (!Holds(nodes[c].guard)) continue;
    const Status s = TickNode(nodes, c);
    if (s == Status::Running || evaluation_.halt) {
      n.current = c;
      return Status::Running;
    }
    if (s == Status::Success) return Status::Success;
  }
  n.current = n.end;
  return Status::Failure;
}

// Ticks every unfinished child at each evaluation. All: succeeds when all have succeeded, fails at
// the first failure. Any: finishes with the first child that finishes. Either way the children still
// running are interrupted when it finishes. A child whose guard fails counts as failed. The
// unfinished children are those still running: its first evaluation ticks all of them.
Status Graph::RunParallel(Node* nodes, uint32_t i, bool fresh) {
  Node& n = nodes[i];
  bool anyRunning = false;
  for (uint32_t c = i + 1; c < n.end; c = nodes[c].end) {
    if (!fresh && nodes[c].status != Status::Running) continue;
    Status s = Status::Failure;
    if (Holds(nodes[c].guard)) {
      s = TickNode(nodes, c);
      if (evaluation_.halt) return Status::Running;
    } else {
      InterruptNode(nodes, c);
    }
    if (s == Status::Running) {
      anyRunning = true;
      continue;
    }
    if (n.any || s == Status::Failure) {
      AbortNode(nodes, i);
      return s;
    }
  }
  return anyRunning ? Status::Running : Status::Success;
}

// Runs its child `times` times (0: forever), one run per evaluation at most: a child that finishes
// begins again at the next evaluation. Finishes with the last run's result.
Status Graph::RunRepeat(Node* nodes, uint32_t i, bool fresh) {
  Node& n = nodes[i];
  if (fresh) n.current = 0;
  const Status s = TickNode(nodes, i + 1);
  if (s == Status::Running) return s;
  ++n.current;
  if (n.times > 0 && n.current >= static_cast<uint32_t>(n.times)) return s;
  return Status::Running;
}

// Success and failure swapped; running stays running.
Status Graph::RunInvert(Node* nodes, uint32_t i) {
  const Status s = TickNode(nodes, i + 1);
  if (s == Status::Success) return Status::Failure;
  if (s == Status::Failure) return Status::Success;
  return s;
}

// Checks its condition at every evaluation before the child: once it holds, the child is
// interrupted (or not begun) and the decorator fails.
Status Graph::RunInterrupt(Node* nodes, uint32_t i) {
  Node& n = nodes[i];
  if (Holds(n.condition)) {
    InterruptNode(nodes, i + 1);
    return Status::Failure;
  }
  return TickNode(nodes, i + 1);
}

// The array never grows while the graph runs: the walk passes it down.
void Graph::Evaluate() {
  Evaluation& e = evaluation_;
  e.at = 0;
  e.steady = true;
  TickNode(nodes_.data(), 0);
  e.steps.resize(e.at);
  e.replay = 0;
  if (e.steady) IndexLead();
}

void Graph::InterruptRoot() { InterruptNode(nodes_.data(), 0); }

}  // namespace engine::graph
