#pragma once
#include "engine/core/object.h"
#include "game/data/types/weapon_name.h"

namespace engine::di {
class Resolver;
}
namespace engine::io {
class SceneLoader;
}

namespace game {

struct AllWeaponsConfig;

// Makes the muzzle flashes of the weapons.
class WeaponVfxFactory {
 public:
  void Inject(engine::di::Resolver& resolver);

  // The weapon's flash at the top of the active scene, at the template's pose, destroyed 2 s from now
  // (or with whatever it is parented to). Null when the weapon or its template cannot be found (logged).
  engine::Object* CreateMuzzleEffect(WeaponName name);

  static constexpr float kMuzzleEffectLifetime = 2;

 private:
  const AllWeaponsConfig* _allWeaponsConfig = nullptr;
  engine::io::SceneLoader* _sceneLoader = nullptr;
};

}  // namespace game
