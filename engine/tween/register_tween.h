#pragma once

namespace engine::io {
class ComponentRegistry;
}

namespace engine::tween {

// Registers the tween component types with the scene loader.
void RegisterTweenComponents(io::ComponentRegistry& registry);

}  // namespace engine::tween
