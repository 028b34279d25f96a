#pragma once
#include "game/characters/stats/character_stats_system.h"

namespace game {

class GameStateFeature;
class CursorFeature;

// The player's: its death loses the level (on every kill, also of a dead player), and a revive asks for
// the cursor lock.
class PlayerStatsSystem final : public CharacterStatsSystem {
 public:
  void Inject(engine::di::Resolver& resolver);

  void Revive() override;

 protected:
  void Kill(const std::shared_ptr<DamageData>& damageData) override;

 private:
  GameStateFeature* _stateFeature = nullptr;
  CursorFeature* _cursorFeature = nullptr;
};

}  // namespace game
