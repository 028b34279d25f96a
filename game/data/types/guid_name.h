/*
 * Identifies the guides, by name in config files and by number in saved steps.
 */
#pragma once
#include "game/data/types/enum_info.h"

namespace game {

// The tutorial guides.
enum class GuidName : int {
  // Saved steps hold this number, so it has to stay put.
  UpgradeWeapon = 0,
  BuyNewWeapon = 1,
};

template <>
struct EnumInfo<GuidName> {
  static constexpr std::string_view type = "GuidName";
  static constexpr std::array<std::string_view, 2> names = {"UpgradeWeapon", "BuyNewWeapon"};
};

inline void Read(const engine::io::Reader& r, GuidName& out) { ReadEnumName(r, out); }

}  // namespace game
