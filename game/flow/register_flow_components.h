#pragma once

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// Registers the level scenes' own component types: Level, LevelLifetimeScope, the spawners and the cover
// points. The look (MeshRenderer), the cameras and the virtual-camera rig are the engine's to register.
void RegisterFlowComponents(engine::io::ComponentRegistry& registry);

}  // namespace game
