#include "game/flow/enemies_feature.h"

#include "engine/di/resolver.h"
#include "game/characters/enemy_facade.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"

namespace game {

void EnemiesFeature::Inject(engine::di::Resolver& resolver) {
  _levelsFactory = &resolver.Resolve<LevelsFactory>();
}

bool EnemiesFeature::IsAllEnemiesDead() const {
  const Level* level = _levelsFactory->Level();
  if (!level) return true;
  for (const engine::Ref<EnemyFacade>& enemy : level->SpawnedEnemies) {
    // A body is destroyed only after its death (or with its level), so a gone entry was killed.
    const EnemyFacade* facade = enemy.Get();
    if (facade && facade->StatsSystem && !facade->StatsSystem->IsKilled()) return false;
  }
  return true;
}

}  // namespace game
