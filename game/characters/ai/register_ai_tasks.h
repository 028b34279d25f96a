#pragma once

namespace engine::graph {
class TaskRegistry;
}

namespace game {

// Registers the characters' graph tasks by their class names. Once, before the characters' graphs load.
void RegisterAiTasks(engine::graph::TaskRegistry& tasks);

}  // namespace game
