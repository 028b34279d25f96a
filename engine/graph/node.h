#pragma once
#include <cstdint>

namespace engine::graph {

enum class Status : uint8_t { Idle, Running, Success, Failure };

// One node of a running graph. A parent ticks a child once per evaluation while it wants it to run; a
// child that is not running begins afresh on that tick.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  Status Tick() {
    if (status_ != Status::Running) Begin();
    status_ = Run();
    return status_;
  }
  // Stops the running tasks below this node (their OnStop runs); it begins afresh at its next tick.
  void Interrupt() {
    if (status_ == Status::Running) Abort();
    status_ = Status::Idle;
  }
  Status status() const { return status_; }
  bool running() const { return status_ == Status::Running; }

  // The graph's "stop requested inside a tick" flag: composites stop ticking further children once set.
  void SetHaltFlag(const bool* halted) { halted_ = halted; }

 protected:
  virtual void Begin() {}
  virtual Status Run() = 0;
  virtual void Abort() {}
  bool halted() const { return *halted_; }

 private:
  Status status_ = Status::Idle;
  const bool* halted_ = nullptr;
};

}  // namespace engine::graph
