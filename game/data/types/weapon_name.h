/*
 * Identifies the weapons, by name in config files and by number in the save record.
 */
#pragma once
#include "game/data/types/enum_info.h"

namespace game {

enum class WeaponName : int {
  Colt = 0,
  MP5 = 1,
  M4A4 = 2,
  Deagle = 3,
  AWP = 4,
  M249 = 5,
  // New weapons go after this one: if AWP moved from 4, saved purchases of it would load as
  // another weapon.
  AK_47_Gold = 6,
};

template <>
struct EnumInfo<WeaponName> {
  static constexpr std::string_view type = "WeaponName";
  static constexpr std::array<std::string_view, 7> names = {"Colt", "MP5",  "M4A4",      "Deagle",
                                                            "AWP",  "M249", "AK_47_Gold"};
};

inline void Read(const engine::io::Reader& r, WeaponName& out) { ReadEnumName(r, out); }

}  // namespace game
