#pragma once

namespace engine::io {
class ComponentRegistry;
}

namespace engine {

// Registers the virtual-camera rig's component types with the scene loader.
void RegisterCameraComponents(io::ComponentRegistry& registry);

}  // namespace engine
