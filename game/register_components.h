#pragma once
#include "engine/io/component_registry.h"

namespace game {

// Registers every component type of the game with the scene loader.
void RegisterComponents(engine::io::ComponentRegistry& registry);

}  // namespace game
