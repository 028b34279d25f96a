/*
 * Tells the enemy kinds apart and maps each to its config name.
 */
#pragma once
#include "game/data/types/enum_info.h"

namespace game {

enum class EnemyType : int {
  Gangster_1 = 0,
  Gangster_2 = 1,
  Gangster_3 = 2,
  Police_1 = 3,
  Swat_1 = 4,
};

template <>
struct EnumInfo<EnemyType> {
  static constexpr std::string_view type = "EnemyType";
  // Matching is exact, suffix included: "Swat_1" is found, "swat_1" and "Swat1" are not.
  static constexpr std::array<std::string_view, 5> names = {"Gangster_1", "Gangster_2", "Gangster_3",
                                                            "Police_1", "Swat_1"};
};

inline void Read(const engine::io::Reader& r, EnemyType& out) { ReadEnumName(r, out); }

}  // namespace game
