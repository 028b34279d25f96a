/*
 * Tells the currencies apart: config files use the names, saved balances the numbers.
 */
#pragma once
#include "game/data/types/enum_info.h"

namespace game {

enum class MoneyType : int {
  // Also the Type a new MoneySaveData starts with.
  Cash = 0,
  Gold = 1,
};

template <>
struct EnumInfo<MoneyType> {
  static constexpr std::string_view type = "MoneyType";
  static constexpr std::array<std::string_view, 2> names = {"Cash", "Gold"};
};

inline void Read(const engine::io::Reader& r, MoneyType& out) { ReadEnumName(r, out); }

}  // namespace game
