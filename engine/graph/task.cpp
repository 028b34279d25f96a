#include "engine/graph/task.h"

#include "engine/core/frame_context.h"

namespace engine::graph {

Routines::Id Task::StartRoutine(Routine routine) { return Frame().routines.Start(std::move(routine)); }

void ActionTaskBase::EndAction(bool success) {
  if (state_ != State::Running) return;
  state_ = success ? State::Succeeded : State::Failed;
  if (inStep_)
    stopPending_ = true;
  else
    OnStop();
}

void ActionTaskBase::RunStep(void (ActionTaskBase::*step)()) {
  inStep_ = true;
  (this->*step)();
  inStep_ = false;
  if (stopPending_) {
    stopPending_ = false;
    OnStop();
  }
}

void ActionTaskBase::Execute() {
  state_ = State::Running;
  RunStep(&ActionTaskBase::OnExecute);
}

void ActionTaskBase::Update() {
  if (state_ == State::Running) RunStep(&ActionTaskBase::OnUpdate);
}

void ActionTaskBase::Interrupt() {
  const bool wasRunning = state_ == State::Running;
  state_ = State::Idle;
  if (!wasRunning) return;
  if (inStep_)
    stopPending_ = true;
  else
    OnStop();
}

}  // namespace engine::graph
