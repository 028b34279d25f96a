/*
 * Enumerates the phases of the game, from loading through running a level to losing or winning it.
 */
#pragma once
#include "game/data/types/enum_info.h"

namespace game {

enum class GameState : int {
  // Being 0, this is also what a value-initialised GameState holds.
  None = 0,
  LoadGame = 1,
  LoadLevel = 2,
  PreStartLevel = 3,
  StartLevel = 4,
  RunLevel = 5,
  LoseLevel = 6,
  WonLevel = 7,
};

template <>
struct EnumInfo<GameState> {
  static constexpr std::string_view type = "GameState";
  static constexpr std::array<std::string_view, 8> names = {
      "None", "LoadGame", "LoadLevel", "PreStartLevel", "StartLevel", "RunLevel", "LoseLevel", "WonLevel"};
};

inline void Read(const engine::io::Reader& r, GameState& out) { ReadEnumName(r, out); }

}  // namespace game
