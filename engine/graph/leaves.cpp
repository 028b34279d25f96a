/*
 * Asks a condition task and traces its answer, counting its parameters' writes before the check
 * runs.
 */
#include "engine/graph/leaves.h"

namespace engine::graph {

bool ConditionNode::AnswerTraced() {
  const uint32_t writes = fromParameters_ ? WritesTo(task_->bound_) : 0;
  const bool answer = task_->OnCheck();
  evaluation().Trace({task_.get(), nullptr, writes, answer, fromParameters_});
  return answer;
}

}  // namespace engine::graph
