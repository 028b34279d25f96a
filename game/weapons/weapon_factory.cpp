/*
 * Turns a weapon name and level into a built weapon: it picks the configuration, brings the level
 * into range, instantiates the template and builds the scope on its root. Each failure after
 * instantiation destroys the object before returning null, so no partly built weapon stays in the
 * scene.
 */
#include "game/weapons/weapon_factory.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/tools/templates.h"
#include "game/weapons/weapon_builder.h"
#include "game/weapons/weapon_facade.h"

namespace game {

void WeaponFactory::Inject(engine::di::Resolver& resolver) {
  _allWeaponsConfig = &resolver.Resolve<AllWeaponsConfig>();
  _sceneLoader = &resolver.Resolve<engine::io::SceneLoader>();
}

WeaponFacade* WeaponFactory::Create(WeaponName name, int upgradeLevel) {
  WeaponConfig* config = _allWeaponsConfig->GetWeaponConfig(name);
  if (!config) {
    // The fallback needs a first entry that exists and is not null.
    if (_allWeaponsConfig->AllWeaponConfigsList.empty() || !_allWeaponsConfig->AllWeaponConfigsList[0]) {
      engine::log::Error("WeaponFactory: no weapon is configured");
      return nullptr;
    }
    config = _allWeaponsConfig->AllWeaponConfigsList[0].get();
    engine::log::Warning("WeaponFactory: no configuration of weapon {} ({}); making {}", EnumName(name),
                         static_cast<int>(name), EnumName(config->Name));
  }
  // With three levels `last` is 2, so a request for 5 becomes 2 and -1 becomes 0. The max keeps
  // `last` at 0 when no level is configured, since clamp needs its upper bound no lower than its
  // lower one.
  const int last = std::max(config->LevelCount() - 1, 0);
  if (upgradeLevel < 0 || upgradeLevel > last) {
    const int clamped = std::clamp(upgradeLevel, 0, last);
    engine::log::Warning("WeaponFactory: {} has no upgrade level {}; using level {}", EnumName(config->Name),
                         upgradeLevel, clamped);
    upgradeLevel = clamped;
  }

  engine::io::SceneLoader::Instance made =
      InstantiateTemplate(*_sceneLoader, config->Template, nullptr, "WeaponFactory");
  if (!made.root) return nullptr;
  WeaponBuilder* builder = made.root->GetComponent<WeaponBuilder>();
  WeaponFacade* facade = made.root->GetComponent<WeaponFacade>();
  if (!builder || !facade) {
    engine::log::Error("WeaponFactory: '{}' needs a WeaponBuilder and a WeaponFacade on its root object",
                       config->Template);
    engine::DestroyImmediate(*made.root);
    return nullptr;
  }
  // The parent, the inject list, the configuration and the level must all be set before Build,
  // which runs Configure and the injection.
  builder->parent = _scope;
  builder->SetInjectList(std::move(made.inject));
  try {
    builder->SetWeaponConfig(*config).SetUpgradeLevel(upgradeLevel).Build();
  } catch (const std::exception& e) {
    engine::log::Error("WeaponFactory: {} not made: {}", EnumName(config->Name), e.what());
    engine::DestroyImmediate(*made.root);
    return nullptr;
  }
  // The build can succeed without reaching the facade, when the template's inject list leaves out
  // the root; callers would then get a facade with null pointers.
  if (!facade->Weapon) {
    engine::log::Error("WeaponFactory: '{}' does not list its root object for injection", config->Template);
    engine::DestroyImmediate(*made.root);
    return nullptr;
  }
  return facade;
}

}  // namespace game
