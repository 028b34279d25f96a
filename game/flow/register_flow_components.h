#pragma once

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// Registers the flow's component types: the level scenes' Level, LevelLifetimeScope, spawners and cover
// points, and the root scene's ConfigsFeature. The look (MeshRenderer), the cameras and the virtual-camera
// rig are the engine's to register.
void RegisterFlowComponents(engine::io::ComponentRegistry& registry);

}  // namespace game
