/*
 * Resolves the scope's weapon by its interface, which must happen before Initialize calls Init
 * through the stored pointer.
 */
#include "game/weapons/weapon_entry_point.h"

#include "engine/di/resolver.h"
#include "game/weapons/i_weapon.h"

namespace game {

void WeaponEntryPoint::Inject(engine::di::Resolver& resolver) { _weapon = &resolver.Resolve<IWeapon>(); }

void WeaponEntryPoint::Initialize() { _weapon->Init(); }

}  // namespace game
