#pragma once
#include "game/characters/i_damagable.h"
#include "game/data/stats/character_stats.h"
#include "game/ui/initable.h"

namespace game {

// A character's running stats, health and death. Shots reach it only through its body parts. Init makes
// the running copy of the configured stats and binds the health bar.
class ICharacterStatsSystem : public IInitable, public IDamagable {
 public:
  virtual CharacterStats& Stats() = 0;
  virtual void SetStats(CharacterStats stats) = 0;
  virtual bool IsKilled() const = 0;
  virtual void SetIsKilled(bool isKilled) = 0;
  // Full health, the graph running again, the ragdoll alive and the killed layers given back.
  virtual void Revive() = 0;
};

}  // namespace game
