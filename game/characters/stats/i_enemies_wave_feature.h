#pragma once

namespace game {

// What an enemy's death asks of the wave service: the next wave, or the won level, once every spawned
// enemy is dead. The wave service (EnemiesWaveFeature) is registered in the root scope as this too.
class IEnemiesWaveFeature {
 public:
  virtual ~IEnemiesWaveFeature() = default;
  virtual void SetNextWave() = 0;
};

}  // namespace game
