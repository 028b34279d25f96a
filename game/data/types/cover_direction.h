#pragma once
#include "game/data/types/enum_info.h"

namespace game {

// Which side of a cover point the character steps out to.
enum class CoverDirection : int {
  Left = 0,
  Right = 1,
};

template <>
struct EnumInfo<CoverDirection> {
  static constexpr std::string_view type = "CoverDirection";
  static constexpr std::array<std::string_view, 2> names = {"Left", "Right"};
};

inline void Read(const engine::io::Reader& r, CoverDirection& out) { ReadEnumName(r, out); }

}  // namespace game
