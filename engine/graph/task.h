#pragma once
#include <cassert>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/routines.h"
#include "engine/graph/variable.h"

namespace engine::graph {

class TaskFields;

// Base of action and condition tasks: the C++ classes a graph names by their registered name. Each node
// of a graph owns its own task object, so a task may keep per-run state in its members.
class Task {
 public:
  Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  virtual ~Task() = default;

  // Declares the task's parameters and graph-set values (see TaskFields). Called once, when it loads.
  virtual void Fields(TaskFields&) {}

 protected:
  // Begins a timed routine on the runner that all graphs share. It is not stopped when the task stops
  // or the graph stops: it runs until it finishes.
  static Routines::Id StartRoutine(Routine routine);
  // The agent lives on the graph's own object, so it outlives every step of a running graph; the Ref is
  // kept to catch a step made after its object went (debug builds).
  Component* agentComponent() const {
#ifndef NDEBUG
    assert(agentRef_.Get() == agent_ && "the task's agent is gone");
#endif
    return agent_;
  }

 private:
  friend class Graph;
  // The component type the task needs on the graph's owning object; null when it needs none.
  virtual const std::type_info* agentType() const { return nullptr; }
  virtual Component* FindAgent(const Object&) const { return nullptr; }

  Component* agent_ = nullptr;  // set when the graph starts
#ifndef NDEBUG
  Ref<Component> agentRef_;  // only to check; a release task stays small
#endif

 protected:
  friend class TaskFields;
  std::vector<const Variable*> bound_;  // what its parameters read, bound when it loads
};

// A task that runs over frames. The graph calls OnExecute when the task begins, OnUpdate at each later
// evaluation while it runs, and OnStop once when the run finishes: when the task ends itself and when
// the graph interrupts it. A step the task does not override is skipped after its first call (the base
// versions say so), so an override never calls the base version.
class ActionTaskBase : public Task {
 public:
  // Ends the current run with success or failure; from one of the task's own steps or from a callback
  // later (a load finishing). OnStop follows once the calling step returns. Ignored when not running, so
  // a late callback after an interruption changes nothing.
  void EndAction(bool success) {
    if (state_ != State::Running) return;
    state_ = success ? State::Succeeded : State::Failed;
    StopOrLeavePending();
  }
  bool isRunning() const { return state_ == State::Running; }

 protected:
  virtual void OnExecute() { skip_ |= kExecute; }
  virtual void OnUpdate() { skip_ |= kUpdate; }
  virtual void OnStop() { skip_ |= kStop; }

 private:
  friend class Graph;
  // In the order of the node statuses, so a node reports its task's state as it stands.
  enum class State : uint8_t { Idle, Running, Succeeded, Failed };
  void Execute() {
    state_ = State::Running;
    if (!(skip_ & kExecute)) ExecuteStep();
  }
  void ExecuteStep() {
    inStep_ = true;
    OnExecute();
    inStep_ = false;
    if (stopPending_) StopAfterStep();
  }
  // OnUpdate while the task runs, then whether the run goes on.
  bool UpdateRunning() {
    if (state_ != State::Running) return false;
    if (skip_ & kUpdate) return true;
    inStep_ = true;
    OnUpdate();
    inStep_ = false;
    if (state_ == State::Running) return true;
    // Only an end or an interruption inside the step leaves a stop pending, and both end the run.
    if (stopPending_) StopAfterStep();
    return false;
  }
  void Stop() {
    if (!(skip_ & kStop)) OnStop();
  }
  enum : uint8_t { kExecute = 1, kUpdate = 2, kStop = 4 };
  uint8_t skip_ = 0;  // the steps left to the base versions
  void Interrupt() {
    const bool wasRunning = state_ == State::Running;
    state_ = State::Idle;
    if (!wasRunning) return;
    StopOrLeavePending();
  }
  // OnStop now, or once the running step returns.
  void StopOrLeavePending() {
    if (inStep_)
      stopPending_ = true;
    else
      Stop();
  }
  // The OnStop an EndAction inside a step left for after it.
  void StopAfterStep() {
    stopPending_ = false;
    Stop();
  }
  State state_ = State::Idle;
  bool inStep_ = false;
  bool stopPending_ = false;
};

// A task that answers a question each time the graph checks it.
class ConditionTaskBase : public Task {
 public:
  // True when OnCheck reads nothing but the task's parameters and graph-set values: as a guard or an
  // interrupt's condition it is then asked again only after one of its variables was written.
  virtual bool AnswersFromParameters() const { return false; }

 protected:
  virtual bool OnCheck() = 0;

 private:
  friend class Graph;
};

namespace detail {
template <class Base, class TAgent>
class AgentTask : public Base {
 public:
  // The TAgent component on the object that owns the graph; valid while the graph runs.
  template <class A = TAgent>
  requires(!std::is_void_v<A>) A& agent() const {
    Component* c = this->agentComponent();
    assert(c && "the task's agent is gone");
    return *static_cast<A*>(c);
  }

 private:
  const std::type_info* agentType() const override {
    if constexpr (std::is_void_v<TAgent>)
      return nullptr;
    else
      return &typeid(TAgent);
  }
  Component* FindAgent(const Object& o) const override {
    if constexpr (std::is_void_v<TAgent>) {
      return nullptr;
    } else {
      static_assert(std::is_base_of_v<Component, TAgent>, "an agent is a component");
      return o.GetComponent<TAgent>();
    }
  }
};
}  // namespace detail

// Derive game tasks from these: `class LoadGameAction : public ActionTask<GameBehavior>`. Without an
// agent type the task needs nothing on the owning object.
template <class TAgent = void>
using ActionTask = detail::AgentTask<ActionTaskBase, TAgent>;
template <class TAgent = void>
using ConditionTask = detail::AgentTask<ConditionTaskBase, TAgent>;

// A variant of an agent-typed task that works on a more derived agent (a player's version of a task for
// any character): `class PlayerReload : public NarrowedTask<Reload, PlayerFacade>`. The graph checks for
// the narrower agent when it starts, so a variant on the wrong kind of object is an error there, and
// agent() gives the narrower type.
template <class TBase, class TAgent>
class NarrowedTask : public TBase {
  static_assert(std::is_base_of_v<Component, TAgent>, "an agent is a component");

 public:
  TAgent& agent() const { return static_cast<TAgent&>(TBase::agent()); }

 private:
  const std::type_info* agentType() const override { return &typeid(TAgent); }
  Component* FindAgent(const Object& o) const override { return o.GetComponent<TAgent>(); }
};

}  // namespace engine::graph
