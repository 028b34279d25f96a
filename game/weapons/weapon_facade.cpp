/*
 * Fills the facade's pointers from the weapon's own scope, so code holding the object can reach
 * its configuration, model and logic without a resolver.
 */
#include "game/weapons/weapon_facade.h"

#include "engine/core/transform.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/data/configs/weapon_config.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_model.h"

namespace game {

void WeaponFacade::Inject(engine::di::Resolver& resolver) {
  Config = &resolver.Resolve<WeaponConfig>();
  Model = &resolver.Resolve<WeaponModel>();
  // WeaponFactory::Create takes a null here after the build as the sign that the facade was not
  // injected.
  Weapon = &resolver.Resolve<IWeapon>();
}

void WeaponFacade::SetConfigStartPosAndRot() {
  Config->Position = transform().localPosition();
  Config->Rotation = transform().localRotation();
  Config->Scale = transform().localScale();
}

void WeaponFacade::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WeaponFacade>("WeaponFacade");
}

}  // namespace game
