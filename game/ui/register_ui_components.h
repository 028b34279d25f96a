#pragma once

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// Registers the interface's views and view-models with the scene loader.
void RegisterUiComponents(engine::io::ComponentRegistry& registry);

}  // namespace game
