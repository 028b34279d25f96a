/*
 * Enumerates the states of a character and ties each to its config name.
 */
#pragma once
#include "game/data/types/enum_info.h"

namespace game {

enum class CharacterStateType : int {
  MoveToCover = 0,
  InCover = 1,
  BackToCover = 2,
  // AnimName also has Aim and Reload but with other numbers (Aim is 2 there), so the two
  // enumerations cannot be cast into each other.
  Aim = 3,
  Dead = 4,
  Reload = 5,
};

template <>
struct EnumInfo<CharacterStateType> {
  static constexpr std::string_view type = "CharacterStateType";
  static constexpr std::array<std::string_view, 6> names = {"MoveToCover", "InCover", "BackToCover",
                                                            "Aim",         "Dead",    "Reload"};
};

inline void Read(const engine::io::Reader& r, CharacterStateType& out) { ReadEnumName(r, out); }

}  // namespace game
