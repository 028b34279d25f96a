/*
 * Keys the entries of a character's stat list, which config files give by name.
 */
#pragma once
#include "game/data/types/enum_info.h"

namespace game {

enum class CharacterStatType : int {
  MoveSpeed = 0,
  MoveOutFromCoverDuration = 1,
  MaxHp = 2,
  // A stat of its own: the shared stat code does not hold it between 0 and MaxHp.
  CurrentHp = 3,
};

template <>
struct EnumInfo<CharacterStatType> {
  static constexpr std::string_view type = "CharacterStatType";
  static constexpr std::array<std::string_view, 4> names = {"MoveSpeed", "MoveOutFromCoverDuration", "MaxHp",
                                                            "CurrentHp"};
};

inline void Read(const engine::io::Reader& r, CharacterStatType& out) { ReadEnumName(r, out); }

}  // namespace game
