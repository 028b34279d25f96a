#include "engine/graph/leaves.h"

namespace engine::graph {

Status ActionNode::Run() {
  if (fresh_) {
    fresh_ = false;
    task_->Execute();
  } else {
    task_->Update();
  }
  switch (task_->state_) {
    case ActionTaskBase::State::Succeeded:
      return Status::Success;
    case ActionTaskBase::State::Failed:
      return Status::Failure;
    default:
      return Status::Running;
  }
}

}  // namespace engine::graph
