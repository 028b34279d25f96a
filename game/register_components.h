#pragma once
#include <string>

#include "engine/io/component_registry.h"

namespace game {

// Registers every component type the game's scenes and templates may hold (the engine's and the game's)
// and the flow graph's tasks. `assetsDir` is where relative asset paths point.
void RegisterComponents(engine::io::ComponentRegistry& registry);

}  // namespace game
