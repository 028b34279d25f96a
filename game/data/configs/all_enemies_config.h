#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/io/reader.h"
#include "game/data/configs/characters/enemy_config.h"

namespace game {

class ConfigLoader;

struct AllEnemiesConfig {
  std::vector<std::shared_ptr<EnemyConfig>> EnemeisConfigs;  // referenced by path
  // x = shortest, y = longest wait in seconds before an enemy steps out to aim.
  glm::vec2 EnemiesGoToAimDelay{0.0f};
  int MinShootsPerShootAction = 0;

  // The first configuration of that kind, or null.
  EnemyConfig* GetEnemyConfig(EnemyType enemyType) const;
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, AllEnemiesConfig& out);

}  // namespace game
