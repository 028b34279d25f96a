/*
 * Turns a spawner into a running enemy: it looks up the kind's configuration, instantiates that
 * configuration's builder template, fills the builder from the spawner and builds it. The level
 * supplies the container and the list of spawned enemies, the root scope the parent for the
 * character's own scope.
 */
#include "game/flow/enemy_factory.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "game/characters/builders/enemy_builder.h"
#include "game/characters/enemy_facade.h"
#include "game/data/configs/all_enemies_config.h"
#include "game/data/types/enum_info.h"
#include "game/flow/character_spawn.h"
#include "game/flow/enemy_spawner.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"

namespace game {

void EnemyFactory::Inject(engine::di::Resolver& resolver) {
  _levelsFactory = &resolver.Resolve<LevelsFactory>();
  _allEnemiesConfig = &resolver.Resolve<AllEnemiesConfig>();
}

EnemyFacade* EnemyFactory::Create(EnemySpawner& spawner) {
  Level* level = _levelsFactory->Level();
  engine::Transform* container = level ? level->AllCharactersContainer.Get() : nullptr;
  engine::di::LifetimeScope* root = _scope.Get();
  // Checked before anything is instantiated, so this failure leaves nothing behind in the scene.
  if (!container || !root) {
    engine::log::Error("EnemyFactory: no level to build the enemy of '{}' in", spawner.object().name());
    return nullptr;
  }
  const EnemyConfig* config = _allEnemiesConfig->GetEnemyConfig(spawner.EnemyType);
  if (!config) {
    engine::log::Error("EnemyFactory: spawner '{}' names {}, which has no enemy configuration; skipped",
                       spawner.object().name(), EnumName(spawner.EnemyType));
    return nullptr;
  }
  // The cast gives null both when no builder came back and when the template's builder is not an
  // EnemyBuilder.
  auto* builder = dynamic_cast<EnemyBuilder*>(
      InstantiateCharacter(config->TemplateBuilder, *container, *root, "EnemyFactory"));
  if (!builder) return nullptr;
  // Weapon, pose and route go in before BuildCharacter, so that they are in place when the build
  // runs.
  builder->SetStartWeaponName(spawner.StartWeapon);
  builder->SetPosRotParent(spawner.transform().position(), spawner.transform().rotation(), container);
  builder->SetCoverPoints(spawner.CoverPoints);
  if (!BuildCharacter(*builder, "EnemyFactory")) return nullptr;
  auto* facade = dynamic_cast<EnemyFacade*>(builder->_characterFacade.Get());
  // Reached only after a successful build. EnemiesFeature walks this list to decide whether the
  // next wave may come.
  level->SpawnedEnemies.emplace_back(facade);
  return facade;
}

}  // namespace game
