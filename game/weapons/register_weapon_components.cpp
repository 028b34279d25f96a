/*
 * Forwards one registry to the Register function of each weapon component, which binds the type to
 * its JSON name.
 */
#include "game/weapons/register_weapon_components.h"

#include "game/weapons/bullet_muzzle.h"
#include "game/weapons/weapon_builder.h"
#include "game/weapons/weapon_facade.h"

namespace game {

void RegisterWeaponComponents(engine::io::ComponentRegistry& registry) {
  WeaponBuilder::Register(registry);
  WeaponFacade::Register(registry);
  BulletMuzzle::Register(registry);
}

}  // namespace game
