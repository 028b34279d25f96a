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
    Stop();
}

void ActionTaskBase::StopAfterStep() {
  stopPending_ = false;
  Stop();
}

void ActionTaskBase::Execute() {
  state_ = State::Running;
  if (skip_ & kExecute) return;
  inStep_ = true;
  OnExecute();
  inStep_ = false;
  if (stopPending_) StopAfterStep();
}

void ActionTaskBase::Interrupt() {
  const bool wasRunning = state_ == State::Running;
  state_ = State::Idle;
  if (!wasRunning) return;
  if (inStep_)
    stopPending_ = true;
  else
    Stop();
}

}  // namespace engine::graph
