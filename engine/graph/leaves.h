#pragma once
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

}  // namespace engine::graph
