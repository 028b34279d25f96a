#pragma once
#include "engine/io/reader.h"
#include "game/data/stats/stats_base.h"
#include "game/data/types/weapon_stat_type.h"

namespace game {

struct WeaponStat : StatBase<WeaponStatType> {
  WeaponStat() = default;
  WeaponStat(WeaponStatType type, float value) : StatBase(type, value) {}
};

class WeaponStats : public StatsBase<WeaponStatType, WeaponStat> {
 public:
  // What the shop shows: shots per 18 s for FireRate (seconds between shots), the value itself otherwise;
  // 0 for a missing stat and for a FireRate of 0.
  virtual float GetStatForViewValue(WeaponStatType statType) const;
};

// {"Type": "Damage", "Value": 25}
void Read(const engine::io::Reader& r, WeaponStat& out);
// A list is stored as its stats: [{"Type": ..., "Value": ...}, ...]
void Read(const engine::io::Reader& r, WeaponStats& out);

}  // namespace game
