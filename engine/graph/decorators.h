#pragma once
#include <memory>

#include "engine/graph/node.h"

namespace engine::graph {

class Decorator : public Node {
 public:
  explicit Decorator(std::unique_ptr<Node> child) : child_(std::move(child)) {}

 protected:
  void Abort() override { child_->Interrupt(); }
  std::unique_ptr<Node> child_;
};

// Runs its child `times` times (0: forever), one run per evaluation at most: a child that finishes
// begins again at the next evaluation. Finishes with the last run's result.
class Repeat final : public Decorator {
 public:
  Repeat(std::unique_ptr<Node> child, int times) : Decorator(std::move(child)), times_(times) {}

 private:
  Status Run(bool fresh) override;
  int times_;
  int count_ = 0;
};

// Success and failure swapped; running stays running.
class Invert final : public Decorator {
 public:
  using Decorator::Decorator;

 private:
  Status Run(bool fresh) override;
};

// Checks its condition at every evaluation before the child: once it holds, the child is interrupted
// (or not begun) and the decorator fails.
class Interrupt final : public Decorator {
 public:
  Interrupt(std::unique_ptr<Node> condition, Check check, std::unique_ptr<Node> child)
      : Decorator(std::move(child)), condition_(std::move(condition)), check_(check) {}

 private:
  Status Run(bool fresh) override;
  std::unique_ptr<Node> condition_;  // owns the check's nodes
  Check check_;
};

}  // namespace engine::graph
