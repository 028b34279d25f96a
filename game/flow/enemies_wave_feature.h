#pragma once
#include "game/characters/stats/i_enemies_wave_feature.h"

namespace engine::di {
class Resolver;
}

namespace game {

class EnemiesFactory;
class EnemiesFeature;
class LevelsFactory;
class PlayerFeature;
class GameStateFeature;

// Moves a level on from wave to wave: once every enemy spawned so far is dead, the next wave spawns (and the
// player runs on where that wave asks for it), or the level is won when no wave is left. A singleton of the
// root scope; called at level start and by every enemy's death.
class EnemiesWaveFeature final : public IEnemiesWaveFeature {
 public:
  void Inject(engine::di::Resolver& resolver);

  // Does nothing while a spawned enemy of the level lives. Spawns synchronously: the new enemies are built,
  // their graphs started, before it returns.
  void SetNextWave() override;
  // No wave is left to spawn.
  bool IsLastWave() const;

 private:
  EnemiesFactory* _enemiesFactory = nullptr;
  EnemiesFeature* _enemiesFeature = nullptr;
  LevelsFactory* _levelsFactory = nullptr;
  PlayerFeature* _playerFeature = nullptr;
  GameStateFeature* _gameState = nullptr;
};

}  // namespace game
