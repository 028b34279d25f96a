/*
 * Keys the entries of a weapon's stat list, which config files give by name.
 */
#pragma once
#include "game/data/types/enum_info.h"

namespace game {

// FireRate is the seconds between shots.
enum class WeaponStatType : int {
  Damage = 0,
  // A lower value fires faster. GetStatForViewValue turns it round for display: 0.5 s is shown as
  // 18 / 0.5 = 36.
  FireRate = 1,
  MaxAmmo = 2,
  CurrentAmmo = 3,
  RecoilForce = 4,
  SprayAngle = 5,
  UpgradePrice = 6,
};

template <>
struct EnumInfo<WeaponStatType> {
  static constexpr std::string_view type = "WeaponStatType";
  static constexpr std::array<std::string_view, 7> names = {
      "Damage", "FireRate", "MaxAmmo", "CurrentAmmo", "RecoilForce", "SprayAngle", "UpgradePrice"};
};

inline void Read(const engine::io::Reader& r, WeaponStatType& out) { ReadEnumName(r, out); }

}  // namespace game
