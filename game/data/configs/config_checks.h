#pragma once
#include <string>

#include "engine/io/reader.h"
#include "game/data/configs/config_loader.h"
#include "game/data/stats/character_stats.h"
#include "game/data/stats/weapon_stats.h"

namespace game::detail {

// The stat list at `at` holds every stat type (when `complete`) and only positive FireRates; a character's
// MoveOutFromCoverDuration is a duration.
void CheckStats(ConfigLoader& loader, const engine::io::Reader& at, const WeaponStats& stats, bool complete);
void CheckStats(ConfigLoader& loader, const engine::io::Reader& at, const CharacterStats& stats);

// A duration in seconds: finite and not below 0.
void CheckDuration(ConfigLoader& loader, const engine::io::Reader& at, float seconds);

// A list of asset paths: [ "audio/a.wav", ... ].
void ReadPathList(const engine::io::Reader& r, std::string_view key, std::vector<std::string>& out);

// A layer mask written as layer names: ["Default", "Character"]. An unknown name is reported.
uint32_t ReadLayerMask(ConfigLoader& loader, const engine::io::Reader& at);

}  // namespace game::detail
