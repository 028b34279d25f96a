#pragma once
#include <memory>
#include <vector>

#include "engine/io/reader.h"
#include "game/data/configs/weapon_config.h"
#include "game/data/stats/weapon_stats.h"

namespace game {

class ConfigLoader;

struct AllWeaponsConfig {
  // Shop order; the weapon files are referenced by path.
  std::vector<std::shared_ptr<WeaponConfig>> AllWeaponConfigsList;
  // Per stat type the display value that fills a shop bar.
  WeaponStats MaxStatsForCompere;

  // The first configuration of that weapon, or null.
  WeaponConfig* GetWeaponConfig(WeaponName name) const;
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, AllWeaponsConfig& out);

}  // namespace game
