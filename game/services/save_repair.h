#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/save/save_data.h"
#include "game/data/types/enum_info.h"
#include "game/data/types/guid_name.h"
#include "game/data/types/weapon_name.h"

namespace game {

struct AllWeaponsConfig;

// What a loaded record is checked against beyond its own fields. A count of 0 means "not known here" and
// that check is skipped.
struct SaveLimits {
  std::array<int, EnumCount<WeaponName>()> weaponLevels{};  // configured upgrade levels per weapon
  std::array<int, EnumCount<GuidName>()> guidSteps{};       // authored steps per guide
  int levelCount = 0;                                       // level scenes in the build list
};
SaveLimits LimitsFrom(const AllWeaponsConfig& weapons);

// Makes a record that parsed fit what the game assumes: counters not below 0 (a level past the last one is
// left to the wrap of the next level load, with a warning), one money entry per MoneyType (a missing one
// from `authored`), known enumeration values only, one entry per level, weapon and guide (lookups take the
// first; the rest are dropped), the selected weapon among the bought ones, upgrade levels and guide steps
// within their limits, volumes within 0..1. Each change is a warning naming `file` and the field; the
// entries dropped from one list make one warning with their count.
void RepairSaveData(SaveData& save, const SaveData& authored, const SaveLimits& limits,
                    std::string_view file);

// What RepairSaveData would change in an authored record, "file: field: what", without changing it or
// logging: empty when the record already fits.
std::vector<std::string> CheckSaveData(const SaveData& record, const SaveLimits& limits,
                                       std::string_view file);

}  // namespace game
