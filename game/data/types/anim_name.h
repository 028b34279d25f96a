/*
 * Gives the animator's parameters typed keys, with a name table for config files.
 */
#pragma once
#include "game/data/types/enum_info.h"

namespace game {

// The names are the animator parameter names.
enum class AnimName : int {
  Run = 0,
  WeaponId = 1,
  Aim = 2,
  CoverLeft = 3,
  CoverSit = 4,
  CoverStay = 5,
  Reload = 6,
};

template <>
struct EnumInfo<AnimName> {
  static constexpr std::string_view type = "AnimName";
  // The position is the value: names[6] is "Reload". Moving a member means moving its string too,
  // or the wrong parameter is addressed.
  static constexpr std::array<std::string_view, 7> names = {"Run",      "WeaponId",  "Aim",   "CoverLeft",
                                                            "CoverSit", "CoverStay", "Reload"};
};

inline void Read(const engine::io::Reader& r, AnimName& out) { ReadEnumName(r, out); }

}  // namespace game
