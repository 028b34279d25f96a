#pragma once

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// The scene utilities and developer capture tools.
void RegisterToolsComponents(engine::io::ComponentRegistry& registry);

}  // namespace game
