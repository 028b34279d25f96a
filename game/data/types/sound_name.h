/*
 * Gives interface sounds typed keys that config files can spell by name.
 */
#pragma once
#include "game/data/types/enum_info.h"

namespace game {

// One-shot interface sounds.
enum class SoundName : int {
  // GuidName has this member and the next with the same numbers; as scoped enumerations the two do
  // not convert into each other.
  UpgradeWeapon = 0,
  BuyNewWeapon = 1,
  EquipWeapon = 2,
  ButtonClick_1 = 3,
};

template <>
struct EnumInfo<SoundName> {
  static constexpr std::string_view type = "SoundName";
  static constexpr std::array<std::string_view, 4> names = {"UpgradeWeapon", "BuyNewWeapon", "EquipWeapon",
                                                            "ButtonClick_1"};
};

inline void Read(const engine::io::Reader& r, SoundName& out) { ReadEnumName(r, out); }

}  // namespace game
