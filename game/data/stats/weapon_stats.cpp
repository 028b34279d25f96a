#include "game/data/stats/weapon_stats.h"

#include "game/data/stats/stat_read.h"

namespace game {

float WeaponStats::GetStatForViewValue(WeaponStatType statType) const {
  const WeaponStat* stat = GetStat(statType);
  if (!stat) return 0.0f;
  if (statType == WeaponStatType::FireRate) return 18.0f / stat->Value.Value();
  return stat->Value.Value();
}

void Read(const engine::io::Reader& r, WeaponStat& out) { detail::ReadStat(r, out); }
void Read(const engine::io::Reader& r, WeaponStats& out) { detail::ReadStatList(r, out); }

}  // namespace game
