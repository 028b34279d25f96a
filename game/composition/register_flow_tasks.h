#pragma once

namespace engine::graph {
class TaskRegistry;
}

namespace game {

// Registers the game-flow graph's tasks by their class names. Once, before the flow graph loads.
void RegisterFlowTasks(engine::graph::TaskRegistry& tasks);

}  // namespace game
