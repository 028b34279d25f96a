#pragma once
#include "game/characters/ai/character_shoot_action.h"
#include "game/characters/enemy_facade.h"

namespace game {

// An enemy's burst: a random number of shots (at least one), then back to cover. The count is drawn from
// the enemies' minimum up to, not including, the magazine size; an empty range gives the minimum.
class EnemyShootAction : public engine::graph::NarrowedTask<CharacterShootAction, EnemyFacade> {
 public:
  int shotsLeft() const { return _shootsAmount; }

 protected:
  void OnExecute() override;
  void OnUpdate() override;
  void OnStop() override;

  // One shot, counted; the burst ends after the last. Counted only after a shot, so a burst drawn at 0
  // or below still fires once.
  void Attack() override;

 private:
  int _shootsAmount = 0;
  EnemyFacade* _enemyFacade = nullptr;
};

}  // namespace game
