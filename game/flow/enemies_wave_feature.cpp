/*
 * Takes one step of the wave sequence per call: wait, win or spawn. EnemiesFeature decides whether
 * a step may happen, and CurrentWave against the length of the wave list decides which one.
 */
#include "game/flow/enemies_wave_feature.h"

#include "engine/di/resolver.h"
#include "game/composition/game_state_feature.h"
#include "game/flow/enemies_factory.h"
#include "game/flow/enemies_feature.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"
#include "game/flow/player_feature.h"

namespace game {

void EnemiesWaveFeature::Inject(engine::di::Resolver& resolver) {
  _enemiesFactory = &resolver.Resolve<EnemiesFactory>();
  _enemiesFeature = &resolver.Resolve<EnemiesFeature>();
  _levelsFactory = &resolver.Resolve<LevelsFactory>();
  _playerFeature = &resolver.Resolve<PlayerFeature>();
  _gameState = &resolver.Resolve<GameStateFeature>();
}

void EnemiesWaveFeature::SetNextWave() {
  Level* level = _levelsFactory->Level();
  if (!level) return;
  if (!_enemiesFeature->IsAllEnemiesDead()) return;
  // Asked after the all-dead test, so the final wave must be killed before the win: with three
  // waves, CurrentWave is 3 by then.
  if (IsLastWave()) {
    _gameState->SwitchGameState(GameState::WonLevel);
    return;
  }
  _enemiesFactory->Create();
  // Still sees CurrentWave as the index of the wave just spawned.
  _playerFeature->TryMoveToNextPoint();
  // Raised last, since EnemiesFactory::Create reads the same index.
  ++level->CurrentWave;
}

bool EnemiesWaveFeature::IsLastWave() const {
  const Level* level = _levelsFactory->Level();
  return !level || level->CurrentWave >= static_cast<int>(level->EnemiesWavies.size());
}

}  // namespace game
