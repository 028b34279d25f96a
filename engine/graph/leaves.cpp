#include "engine/graph/leaves.h"

#include <cassert>

namespace engine::graph {

Status ActionNode::Step(bool fresh) {
  Evaluation& e = evaluation();
  if (fresh) {
    task_->Execute();
  } else if (e.at < e.replay) {
    assert(e.steps[e.at].action == task_.get() && "a replay takes the traced path");
    ++e.at;  // updated already, by the steady pass this replay continues
  } else {
    task_->Update();
    e.Trace({nullptr, task_.get(), 0, false, false});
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

bool ConditionNode::Answer() {
  Evaluation& e = evaluation();
  if (e.at < e.replay) {
    assert(e.steps[e.at].check == task_.get() && "a replay takes the traced path");
    return e.steps[e.at++].answer;
  }
  if (!e.steady) return task_->OnCheck();  // the trace goes unused
  const uint32_t writes = fromParameters_ ? task_->ParameterWrites() : 0;
  const bool answer = task_->OnCheck();
  e.Trace({task_.get(), nullptr, writes, answer, fromParameters_});
  return answer;
}

}  // namespace engine::graph
