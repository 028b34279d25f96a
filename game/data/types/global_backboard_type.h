/*
 * Gives the global blackboard's variables typed keys; EnumName turns a key into the variable's
 * string.
 */
#pragma once
#include "game/data/types/enum_info.h"

namespace game {

// The names are the global blackboard's variable names.
enum class GlobalBackboardType : int {
  CurrentGameState = 0,
  IsGameLoaded = 1,
  IsFirstTimeLevelStartedDone = 2,
};

template <>
struct EnumInfo<GlobalBackboardType> {
  static constexpr std::string_view type = "GlobalBackboardType";
  // These strings are what a lookup by name uses, so they have to match the blackboard's own
  // spelling.
  static constexpr std::array<std::string_view, 3> names = {"CurrentGameState", "IsGameLoaded",
                                                            "IsFirstTimeLevelStartedDone"};
};

inline void Read(const engine::io::Reader& r, GlobalBackboardType& out) { ReadEnumName(r, out); }

}  // namespace game
