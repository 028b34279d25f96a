#include "engine/graph/composites.h"

#include <algorithm>

namespace engine::graph {

Status Sequence::Run(bool fresh) {
  if (fresh) current_ = 0;
  while (current_ < children_.size()) {
    GuardedChild& c = children_[current_];
    if (!c.GuardHolds()) {
      c.node->Interrupt();
      return Status::Failure;
    }
    const Status s = c.node->Tick();
    if (s == Status::Running || halted()) return Status::Running;
    if (s == Status::Failure) return Status::Failure;
    ++current_;
  }
  return Status::Success;
}

Status Selector::Run(bool fresh) {
  if (fresh) current_ = children_.size();
  size_t from = 0;
  if (current_ < children_.size() && children_[current_].node->running()) {
    GuardedChild& c = children_[current_];
    if (c.GuardHolds()) {
      const Status s = c.node->Tick();
      if (s == Status::Running || halted()) return Status::Running;
      if (s == Status::Success) return Status::Success;
      from = current_ + 1;
    } else {
      c.node->Interrupt();
    }
  }
  for (size_t i = from; i < children_.size(); ++i) {
    GuardedChild& c = children_[i];
    if (!c.GuardHolds()) continue;
    const Status s = c.node->Tick();
    if (s == Status::Running || halted()) {
      current_ = i;
      return Status::Running;
    }
    if (s == Status::Success) return Status::Success;
  }
  current_ = children_.size();
  return Status::Failure;
}

Status Parallel::Run(bool fresh) {
  bool anyRunning = false;
  for (GuardedChild& c : children_) {
    if (!fresh && !c.node->running()) continue;
    Status s = Status::Failure;
    if (c.GuardHolds()) {
      s = c.node->Tick();
      if (halted()) return Status::Running;
    } else {
      c.node->Interrupt();
    }
    if (s == Status::Running) {
      anyRunning = true;
      continue;
    }
    if (policy_ == Policy::Any || s == Status::Failure) {
      Abort();
      return s;
    }
  }
  return anyRunning ? Status::Running : Status::Success;
}

}  // namespace engine::graph
