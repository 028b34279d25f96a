#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graph/leaves.h"
#include "engine/graph/node.h"

namespace engine::graph {

// A composite's child with its optional guard (a condition node). The guard is checked before the child
// begins and again at every evaluation while it runs; when it fails, the running child is interrupted.
struct GuardedChild {
  std::unique_ptr<Node> node;
  std::unique_ptr<Node> guard;  // owns the guard's nodes; null: always allowed
  Check check;                  // the guard, asked
  bool GuardHolds() const { return check.Holds(); }
};

class Composite : public Node {
 public:
  explicit Composite(std::vector<GuardedChild> children) : children_(std::move(children)) {}

 protected:
  void Abort() override {
    for (GuardedChild& c : children_) c.node->Interrupt();
  }
  std::vector<GuardedChild> children_;
};

// Runs children in order until one fails. A running child whose guard fails is interrupted and fails
// the sequence.
class Sequence final : public Composite {
 public:
  using Composite::Composite;

 private:
  Status Run(bool fresh) override;
  // Only the current child can be running.
  void Abort() override {
    if (current_ < children_.size()) children_[current_].node->Interrupt();
  }
  size_t current_ = 0;
};

// Runs children in order until one succeeds or runs; a child whose guard fails is skipped. When the
// running child's guard fails, it is interrupted and the selector chooses again from its first child in
// the same evaluation, so the branch of a new state begins as soon as the write is seen.
class Selector final : public Composite {
 public:
  using Composite::Composite;

 private:
  Status Run(bool fresh) override;
  void Abort() override {
    if (current_ < children_.size()) children_[current_].node->Interrupt();
  }
  size_t current_ = 0;  // the running child, or size() for none
};

// Ticks every unfinished child at each evaluation. Policy All: succeeds when all have succeeded, fails
// at the first failure. Policy Any: finishes with the first child that finishes. Either way the children
// still running are interrupted when it finishes. A child whose guard fails counts as failed. The
// unfinished children are those still running: its first evaluation ticks all of them.
class Parallel final : public Composite {
 public:
  enum class Policy : uint8_t { All, Any };
  Parallel(std::vector<GuardedChild> children, Policy policy)
      : Composite(std::move(children)), policy_(policy) {}

 private:
  Status Run(bool fresh) override;
  Policy policy_;
};

}  // namespace engine::graph
