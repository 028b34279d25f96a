#pragma once
#include "engine/io/component_registry.h"

namespace engine::graph {
class TaskRegistry;
}

namespace game {

// Registers every component type the game's scenes and templates may hold (the engine's and the game's)
// and the flow graph's tasks.
void RegisterComponents(engine::io::ComponentRegistry& registry, engine::graph::TaskRegistry& tasks);

}  // namespace game
