#include "engine/graph/decorators.h"

#include "engine/graph/leaves.h"

namespace engine::graph {

Status Repeat::Run(bool fresh) {
  if (fresh) count_ = 0;
  const Status s = child_->Tick();
  if (s == Status::Running) return s;
  ++count_;
  if (times_ > 0 && count_ >= times_) return s;
  return Status::Running;
}

Status Invert::Run(bool) {
  const Status s = child_->Tick();
  if (s == Status::Success) return Status::Failure;
  if (s == Status::Failure) return Status::Success;
  return s;
}

Status Interrupt::Run(bool) {
  if (check_.Holds()) {
    child_->Interrupt();
    return Status::Failure;
  }
  return child_->Tick();
}

}  // namespace engine::graph
