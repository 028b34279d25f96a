#pragma once
#include "engine/rx/reactive_property.h"
#include "game/data/types/weapon_name.h"

namespace game {

// A bought weapon.
struct WeaponSaveData {
  static constexpr bool kSerializable = true;
  WeaponName Name = WeaponName::Colt;
  // 0-based index into the weapon's per-level stats.
  engine::rx::ReactiveProperty<int> UpgradeLevel{0};
};

}  // namespace game
