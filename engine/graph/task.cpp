/*
 * Hands a task's routine to the runner of the current frame context.
 */
#include "engine/graph/task.h"

#include "engine/core/frame_context.h"

namespace engine::graph {

Routines::Id Task::StartRoutine(Routine routine) { return Frame().routines.Start(std::move(routine)); }

}  // namespace engine::graph
