#pragma once
#include <utility>

#include "game/data/stats/character_stats.h"

namespace game {

class ICharacterConfig {
 public:
  virtual ~ICharacterConfig() = default;
  virtual const CharacterStats& Stats() const = 0;
  virtual void SetStats(CharacterStats stats) = 0;
};

// A character kind's authored stats; characters work on deep copies of them.
class CharacterConfig : public ICharacterConfig {
 public:
  const CharacterStats& Stats() const override { return _stats; }
  void SetStats(CharacterStats stats) override { _stats = std::move(stats); }

 protected:
  CharacterConfig() = default;
  CharacterStats _stats;
};

}  // namespace game
