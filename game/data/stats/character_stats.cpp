/*
 * Applies the shared stat readers to the character types, for one stat and for a list.
 */
#include "game/data/stats/character_stats.h"

#include "game/data/stats/stat_read.h"

namespace game {

void Read(const engine::io::Reader& r, CharacterStat& out) { detail::ReadStat(r, out); }
void Read(const engine::io::Reader& r, CharacterStats& out) { detail::ReadStatList(r, out); }

}  // namespace game
