/*
 * Binds the generic stat templates to CharacterStatType, which gives characters a stat list with
 * lookup by type.
 */
#pragma once
#include "engine/io/reader.h"
#include "game/data/stats/stats_base.h"
#include "game/data/types/character_stat_type.h"

namespace game {

struct CharacterStat : StatBase<CharacterStatType> {
  CharacterStat() = default;
  CharacterStat(CharacterStatType type, float value) : StatBase(type, value) {}
};

class CharacterStats : public StatsBase<CharacterStatType, CharacterStat> {};

// {"Type": "MaxHp", "Value": 100}; both keys are required and others are refused.
void Read(const engine::io::Reader& r, CharacterStat& out);
void Read(const engine::io::Reader& r, CharacterStats& out);

}  // namespace game
