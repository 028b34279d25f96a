#pragma once
#include <cassert>
#include <memory>

#include "engine/graph/node.h"
#include "engine/graph/task.h"

namespace engine::graph {

// Runs an action task: OnExecute at the evaluation it begins, OnUpdate at each later one, until the task
// ends (also from outside, between evaluations: the node reports it at the next one).
class ActionNode final : public Node {
 public:
  explicit ActionNode(std::unique_ptr<ActionTaskBase> task) : task_(std::move(task)) { action_ = this; }
  ActionTaskBase& task() const { return *task_; }

 private:
  friend class Graph;
  friend class Node;
  Status Run(bool fresh) override { return Step(fresh); }
  void Abort() override { task_->Interrupt(); }
  Status Step(bool fresh);
  void Stop() { task_->Interrupt(); }
  std::unique_ptr<ActionTaskBase> task_;
};

// Success when the condition task's check is true, else failure; never running. As a guard or an
// interrupt's condition it is asked through Answer, which the graph's trace records.
class ConditionNode final : public Node {
 public:
  explicit ConditionNode(std::unique_ptr<ConditionTaskBase> task)
      : task_(std::move(task)), fromParameters_(task_->AnswersFromParameters()) {}
  ConditionTaskBase& task() const { return *task_; }

  bool Answer();

 private:
  friend class Graph;
  Status Run(bool) override { return task_->OnCheck() ? Status::Success : Status::Failure; }
  std::unique_ptr<ConditionTaskBase> task_;
  bool fromParameters_;
};

inline bool Check::Holds() const { return !condition || condition->Answer() != inverted; }

inline Status Node::Tick() {
  const bool fresh = status_ != Status::Running;
  if (fresh) evaluation_->Changed();
  status_ = action_ ? action_->Step(fresh) : Run(fresh);
  if (status_ != Status::Running) evaluation_->Changed();
  return status_;
}

inline void Node::Interrupt() {
  if (status_ == Status::Running) {
    evaluation_->Changed();
    if (action_)
      action_->Stop();
    else
      Abort();
  }
  status_ = Status::Idle;
}

inline Status ActionNode::Step(bool fresh) {
  Evaluation& e = evaluation();
  if (fresh) {
    task_->Execute();
  } else if (e.at < e.replay) {
    assert(e.steps[e.at].action == task_.get() && "a replay takes the traced path");
    ++e.at;  // updated already, by the steady pass this replay continues
  } else {
    task_->Update();
    e.Trace({nullptr, task_.get(), 0, false, false});
  }
  // A task interrupted inside its own step (left idle) still counts as running here.
  using State = ActionTaskBase::State;
  static_assert(static_cast<Status>(State::Running) == Status::Running &&
                static_cast<Status>(State::Succeeded) == Status::Success &&
                static_cast<Status>(State::Failed) == Status::Failure);
  const State state = task_->state_;
  return state == State::Idle ? Status::Running : static_cast<Status>(state);
}

inline bool ConditionNode::Answer() {
  Evaluation& e = evaluation();
  if (e.at < e.replay) {
    assert(e.steps[e.at].check == task_.get() && "a replay takes the traced path");
    return e.steps[e.at++].answer;
  }
  if (!e.steady) return task_->OnCheck();  // the trace goes unused
  const uint32_t writes = fromParameters_ ? WritesTo(task_->bound_) : 0;
  const bool answer = task_->OnCheck();
  e.Trace({task_.get(), nullptr, writes, answer, fromParameters_});
  return answer;
}

}  // namespace engine::graph
