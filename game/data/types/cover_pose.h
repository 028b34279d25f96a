#pragma once
#include "game/data/types/enum_info.h"

namespace game {

// How the character holds a cover point.
enum class CoverPose : int {
  Sit = 0,
  Stay = 1,
};

template <>
struct EnumInfo<CoverPose> {
  static constexpr std::string_view type = "CoverPose";
  static constexpr std::array<std::string_view, 2> names = {"Sit", "Stay"};
};

inline void Read(const engine::io::Reader& r, CoverPose& out) { ReadEnumName(r, out); }

}  // namespace game
