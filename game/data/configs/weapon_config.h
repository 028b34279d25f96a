#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/io/reader.h"
#include "game/data/configs/bullet_muzzle_config.h"
#include "game/data/stats/weapon_stats.h"
#include "game/data/types/weapon_name.h"

namespace game {

class ConfigLoader;

// One weapon. Templates, sounds, the effect and the icon are asset paths.
class WeaponConfig {
 public:
  WeaponName Name = WeaponName::Colt;
  int AnimId = 0;  // the animator's "WeaponId" while it is in the hand
  std::string NameLocalizeTerm;
  std::string Template;  // object template of a WeaponBuilder
  std::shared_ptr<const BulletMuzzleConfig> MuzzleConfig;
  // Replace the same-type values of the weapon's stats when an enemy carries it.
  WeaponStats AdditionalStatsForEnemies;
  float KillForce = 5;
  // Local pose under the character's weapon container.
  glm::vec3 Position{0.0f};
  glm::quat Rotation{0.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 Scale{0.0f};
  std::string ShootSoundTemplate;
  std::string ReloadSoundTemplate;
  std::string MuzzleEffect;
  std::string Icon;
  int GoldPrice = 0;

  // The stats of an upgrade level (0-based). A level outside the configured ones is clamped to them, with a
  // warning naming the weapon. A loaded weapon has at least one level.
  const WeaponStats& GetStatsByLevel(int level) const;
  bool HaveUpgrade(int level) const;
  // The next level's stats, or level 0's at the last level.
  const WeaponStats& GetNextStatsByLevel(int level) const;
  int LevelCount() const { return static_cast<int>(_stats.size()); }

 private:
  friend void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, WeaponConfig& out);
  std::vector<WeaponStats> _stats;  // entry i holds level i
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, WeaponConfig& out);

}  // namespace game
