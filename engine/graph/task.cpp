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

void ActionTaskBase::ExecuteStep() {
  inStep_ = true;
  OnExecute();
  inStep_ = false;
  if (stopPending_) StopAfterStep();
}

}  // namespace engine::graph
