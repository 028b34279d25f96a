#pragma once

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// The character templates' own components: the builders, the facades, the anims handler and the body
// parts (each one's JSON shape is at its Register).
void RegisterCharacterComponents(engine::io::ComponentRegistry& registry);

}  // namespace game
