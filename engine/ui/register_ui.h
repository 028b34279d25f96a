#pragma once

namespace engine::io {
class ComponentRegistry;
}

namespace engine::ui {

// Registers every UI component type with the scene loader.
void RegisterUiComponents(io::ComponentRegistry& registry);

}  // namespace engine::ui
