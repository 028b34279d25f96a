#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "game/flow/enemy_spawner.h"

namespace game {

// One wave of a level: an enemy is built at each spawner, in list order.
struct EnemyWave {
  // Moves the player on to the next cover point of its route when this wave spawns; the first wave
  // never moves it (the player runs to its first point by itself).
  bool MovePlayerToNextPoint = false;
  std::vector<engine::Ref<EnemySpawner>> EnemiesSpawners;
};

}  // namespace game
