#pragma once
#include "engine/graph/task.h"
#include "game/characters/enemy_facade.h"

namespace game {

// An enemy's wait in cover before it steps out: a random time from the enemies' delay range, both ends
// included, counted down by the frame's duration. Ends in the first update that finds it over.
class EnemyRandomWaitToGoAimAction : public engine::graph::ActionTask<EnemyFacade> {
 public:
  float fireTime() const { return _fireTime; }

 protected:
  void OnExecute() override;
  void OnUpdate() override;

 private:
  float _fireTime = 0;
};

}  // namespace game
