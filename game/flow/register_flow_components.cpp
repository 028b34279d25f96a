/*
 * Passes one registry to each flow component type in turn, so a new type in this group needs its
 * own line here before scene data can name it.
 */
#include "game/flow/register_flow_components.h"

#include "game/flow/configs_feature.h"
#include "game/flow/cover_point.h"
#include "game/flow/enemy_spawner.h"
#include "game/flow/level.h"
#include "game/flow/level_lifetime_scope.h"
#include "game/flow/player_spawner.h"

namespace game {

void RegisterFlowComponents(engine::io::ComponentRegistry& registry) {
  ConfigsFeature::Register(registry);
  CoverPoint::Register(registry);
  EnemySpawner::Register(registry);
  PlayerSpawner::Register(registry);
  Level::Register(registry);
  LevelLifetimeScope::Register(registry);
}

}  // namespace game
