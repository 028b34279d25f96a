#pragma once

namespace game {

// Registers the game-flow graph's tasks by their class names in the frame's task registry. Once, before
// the flow graph loads.
void RegisterFlowTasks();

}  // namespace game
