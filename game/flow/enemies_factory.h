#pragma once

namespace engine::di {
class Resolver;
}

namespace game {

class EnemyFactory;
class LevelsFactory;

// Spawns a wave of the current level. A singleton of the root scope.
class EnemiesFactory {
 public:
  void Inject(engine::di::Resolver& resolver);

  // One enemy at each spawner of the wave at Level::CurrentWave, in list order.
  void Create();

 private:
  EnemyFactory* _enemyFactory = nullptr;
  LevelsFactory* _levelsFactory = nullptr;
};

}  // namespace game
