#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/io/reader.h"
#include "game/data/types/body_part_type.h"

namespace game {

class ConfigLoader;

struct AllCharactersConfig {
  // Written as {"Head": 4, ...}.
  std::map<BodyPartType, float> BodyPartsDamageScale;
  std::string HitBloodEffect;  // effect template at each non-killing hit

  // 0 for a part without a factor (a hit there does no damage).
  float GetBodyDamageScale(BodyPartType bodyPartType) const;
  // A random entry, or null when the list is empty; callers skip a missing sound.
  const std::string* GetRandomHitSound() const;
  const std::string* GetRandomKilledSound() const;
  const std::vector<std::string>& hitsSounds() const { return _hitsSounds; }
  const std::vector<std::string>& killedSounds() const { return _killedSounds; }

 private:
  friend void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, AllCharactersConfig& out);
  std::vector<std::string> _hitsSounds;
  std::vector<std::string> _killedSounds;  // an enemy killed by a head hit
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, AllCharactersConfig& out);

}  // namespace game
