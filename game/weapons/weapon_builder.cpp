/*
 * Fills the scope of one weapon with its model, its configuration, the Weapon and the entry point
 * that initialises it. The model and the configuration have to be registered here because
 * Weapon::Inject resolves both.
 */
#include "game/weapons/weapon_builder.h"

#include <stdexcept>

#include "engine/io/component_registry.h"
#include "game/data/configs/weapon_config.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_entry_point.h"
#include "game/weapons/weapon_model.h"

namespace game {

void WeaponBuilder::Configure(engine::di::Builder& builder) {
  // Either throw leaves Build and is caught in WeaponFactory::Create, which logs it and destroys
  // the half-made weapon.
  if (!_config) throw std::logic_error(DisplayName() + ": built without a weapon configuration");
  if (!_shootPoint) throw std::runtime_error(DisplayName() + ": field '_shootPoint' is not set");
  // Held by the builder, since the container is handed only a reference.
  _model = std::make_unique<WeaponModel>(transform(), *_shootPoint);
  builder.RegisterInstance(*_model);
  builder.RegisterInstance(*_config);
  builder.Register<Weapon>(engine::di::Lifetime::Scoped).WithParameter(_upgradeLevel).As<IWeapon>();
  builder.RegisterEntryPoint<WeaponEntryPoint>(engine::di::Lifetime::Singleton);
}

void WeaponBuilder::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WeaponBuilder>("WeaponBuilder", [](WeaponBuilder& b, const engine::io::Reader& r) {
    r.Need("_shootPoint", b._shootPoint);
  });
}

}  // namespace game
