#include "game/data/stats/weapon_stats.h"

#include "game/data/stats/stat_read.h"

namespace game {

float WeaponStats::GetStatForViewValue(WeaponStatType statType) const {
  const WeaponStat* stat = GetStat(statType);
  if (!stat) return 0.0f;
  if (statType == WeaponStatType::FireRate) {
    // No wait between shots has no rate to show; 0, not infinity.
    const float seconds = stat->Value.Value();
    return seconds == 0.0f ? 0.0f : 18.0f / seconds;
  }
  return stat->Value.Value();
}

void Read(const engine::io::Reader& r, WeaponStat& out) { detail::ReadStat(r, out); }
void Read(const engine::io::Reader& r, WeaponStats& out) { detail::ReadStatList(r, out); }

}  // namespace game
