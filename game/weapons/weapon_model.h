#pragma once
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace game {

// The scene places of one weapon: its root and its muzzle. Both live with the weapon's object, which
// also owns the scope holding this model.
class WeaponModel {
 public:
  WeaponModel(engine::Transform& transform, engine::Transform& shootPoint)
      : Transform(&transform), ShootPoint(&shootPoint) {}

  const engine::Ref<engine::Transform> Transform;
  const engine::Ref<engine::Transform> ShootPoint;
};

}  // namespace game
