/*
 * Looks up a weapon's configuration by name and makes the muzzle flash from the template it gives.
 * Weapon::PlayEffects then attaches the flash to the weapon and places it.
 */
#include "game/weapons/weapon_vfx_factory.h"

#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/tools/templates.h"

namespace game {

void WeaponVfxFactory::Inject(engine::di::Resolver& resolver) {
  _allWeaponsConfig = &resolver.Resolve<AllWeaponsConfig>();
  _sceneLoader = &resolver.Resolve<engine::io::SceneLoader>();
}

engine::Object* WeaponVfxFactory::CreateMuzzleEffect(WeaponName name) {
  const WeaponConfig* config = _allWeaponsConfig->GetWeaponConfig(name);
  if (!config) {
    engine::log::Error("WeaponVfxFactory: no configuration of weapon {}", EnumName(name));
    return nullptr;
  }
  engine::Object* flash =
      InstantiateTemplate(*_sceneLoader, config->MuzzleEffect, nullptr, "WeaponVfxFactory").root;
  // The lifetime is set here, so the caller has no cleanup to do; a null flash is passed on for
  // the caller to check.
  if (flash) engine::Destroy(*flash, kMuzzleEffectLifetime);
  return flash;
}

}  // namespace game
