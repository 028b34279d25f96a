/*
 * Turns the current wave of the loaded level into enemies by handing its spawners, one after
 * another, to EnemyFactory. It only reads the wave index; advancing it is left to
 * EnemiesWaveFeature.
 */
#include "game/flow/enemies_factory.h"

#include <string>

#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "game/flow/enemy_factory.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"

namespace game {

void EnemiesFactory::Inject(engine::di::Resolver& resolver) {
  _enemyFactory = &resolver.Resolve<EnemyFactory>();
  _levelsFactory = &resolver.Resolve<LevelsFactory>();
}

void EnemiesFactory::Create() {
  Level* level = _levelsFactory->Level();
  if (!level) return;
  const int index = level->CurrentWave;
  // With two waves, indexes 0 and 1 pass and 2 returns without spawning.
  if (index < 0 || index >= static_cast<int>(level->EnemiesWavies.size())) return;
  // By index: a build may append to the level's lists, never to its waves.
  const EnemyWave& wave = level->EnemiesWavies[static_cast<size_t>(index)];
  for (size_t i = 0; i < wave.EnemiesSpawners.size(); ++i) {
    // An unset or vanished spawner costs only its own enemy; the loop goes on.
    if (EnemySpawner* spawner = wave.EnemiesSpawners[i].Get())
      _enemyFactory->Create(*spawner);
    else
      engine::log::Error("Level.EnemiesWavies[{}].EnemiesSpawners[{}]: no enemy spawner; skipped", index, i);
  }
}

}  // namespace game
