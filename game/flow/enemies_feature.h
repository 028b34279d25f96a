#pragma once

namespace engine::di {
class Resolver;
}

namespace game {

class LevelsFactory;

// Answers for the enemies spawned in the current level. A singleton of the root scope.
class EnemiesFeature {
 public:
  void Inject(engine::di::Resolver& resolver);

  // Every enemy spawned in the level so far is killed; true for none. A dead enemy's body is destroyed 6 s
  // after its death, and an entry whose enemy is gone counts as killed.
  bool IsAllEnemiesDead() const;

 private:
  LevelsFactory* _levelsFactory = nullptr;
};

}  // namespace game
