/*
 * Reads an enemy spawner from scene data: ReadFields first, then the enemy's kind and start
 * weapon.
 */
#include "game/flow/enemy_spawner.h"

#include "engine/io/component_registry.h"

namespace game {

void EnemySpawner::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<EnemySpawner>("EnemySpawner", [](EnemySpawner& s, const engine::io::Reader& r) {
    ReadFields(s, r);
    r.Get("EnemyType", s.EnemyType);
    r.Get("StartWeapon", s.StartWeapon);
  });
}

}  // namespace game
