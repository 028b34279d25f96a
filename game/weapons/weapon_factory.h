#pragma once
#include "engine/core/ref.h"
#include "engine/di/lifetime_scope.h"
#include "game/data/types/weapon_name.h"

namespace engine::di {
class Resolver;
}
namespace engine::io {
class SceneLoader;
}

namespace game {

class WeaponFacade;
struct AllWeaponsConfig;

// Makes the weapons the characters carry, each with its own scope under the root scope.
class WeaponFactory {
 public:
  // `scope` is the scope the weapons' scopes hang under (the root scope): they take its services.
  explicit WeaponFactory(engine::di::LifetimeScope& scope) : _scope(&scope) {}

  void Inject(engine::di::Resolver& resolver);

  // The weapon at the top of the active scene, at its template's pose (the caller places it), initialised
  // with the stats of `upgradeLevel`. The name and the level come from the save record, so a name without
  // a configuration falls back to the first configured weapon and a level beyond the configured ones to
  // the nearest, each with a warning. Null when the weapon cannot be made (logged).
  WeaponFacade* Create(WeaponName name, int upgradeLevel = 0);

 private:
  engine::Ref<engine::di::LifetimeScope> _scope;
  const AllWeaponsConfig* _allWeaponsConfig = nullptr;
  engine::io::SceneLoader* _sceneLoader = nullptr;
};

}  // namespace game
