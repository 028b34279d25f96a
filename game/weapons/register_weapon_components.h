#pragma once

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// The weapon templates' components: WeaponBuilder, WeaponFacade and BulletMuzzle.
void RegisterWeaponComponents(engine::io::ComponentRegistry& registry);

}  // namespace game
