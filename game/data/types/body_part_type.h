/*
 * Tells hit zones apart and lets config files refer to them by name. The members carry no side, so
 * a left and a right hand are both Hand.
 */
#pragma once
#include "game/data/types/enum_info.h"

namespace game {

// The parts of a character that take hits.
enum class BodyPartType : int {
  Spline1 = 0,
  Spline2 = 1,
  Thigh = 2,
  Calf = 3,
  Foot = 4,
  Upperarm = 5,
  Lowerarm = 6,
  Hand = 7,
  Head = 8,
};

template <>
struct EnumInfo<BodyPartType> {
  static constexpr std::string_view type = "BodyPartType";
  // In value order: Head is 8 and therefore the ninth string.
  static constexpr std::array<std::string_view, 9> names = {"Spline1",  "Spline2",  "Thigh", "Calf", "Foot",
                                                            "Upperarm", "Lowerarm", "Hand",  "Head"};
};

inline void Read(const engine::io::Reader& r, BodyPartType& out) { ReadEnumName(r, out); }

}  // namespace game
