#pragma once
#include <memory>

#include "engine/graph/node.h"
#include "engine/graph/task.h"

namespace engine::graph {

// Runs an action task: OnExecute at the evaluation it begins, OnUpdate at each later one, until the task
// ends (also from outside, between evaluations: the node reports it at the next one).
class ActionNode final : public Node {
 public:
  explicit ActionNode(std::unique_ptr<ActionTaskBase> task) : task_(std::move(task)) {}
  ActionTaskBase& task() const { return *task_; }

 private:
  void Begin() override { fresh_ = true; }
  Status Run() override;
  void Abort() override { task_->Interrupt(); }
  std::unique_ptr<ActionTaskBase> task_;
  bool fresh_ = true;
};

// Success when the condition task's check is true, else failure; never running.
class ConditionNode final : public Node {
 public:
  explicit ConditionNode(std::unique_ptr<ConditionTaskBase> task) : task_(std::move(task)) {}
  ConditionTaskBase& task() const { return *task_; }

 private:
  Status Run() override { return task_->OnCheck() ? Status::Success : Status::Failure; }
  std::unique_ptr<ConditionTaskBase> task_;
};

}  // namespace engine::graph
