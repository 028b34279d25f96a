#pragma once
#include "engine/core/ref.h"
#include "engine/di/lifetime_scope.h"

namespace engine::di {
class Resolver;
}

namespace game {

class EnemyFacade;
class EnemySpawner;
class LevelsFactory;
struct AllEnemiesConfig;

// Builds one enemy of the current level at its spawner. A singleton of the root scope.
class EnemyFactory {
 public:
  // `scope` is the root scope: every character's scope hangs under it.
  explicit EnemyFactory(engine::di::LifetimeScope& scope) : _scope(&scope) {}

  void Inject(engine::di::Resolver& resolver);

  // The enemy of the spawner's kind, with its start weapon, at the spawner's pose under the level's
  // characters, on the spawner's cover route, built (its graph running) and appended to the level's
  // spawned enemies. Null, with an error, when the kind has no configuration or the template does not
  // build: the spawner is skipped.
  EnemyFacade* Create(EnemySpawner& spawner);

 private:
  engine::Ref<engine::di::LifetimeScope> _scope;
  LevelsFactory* _levelsFactory = nullptr;
  const AllEnemiesConfig* _allEnemiesConfig = nullptr;
};

}  // namespace game
