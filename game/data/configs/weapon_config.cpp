/*
 * Reads a weapon with its upgrade levels and answers lookups by level. Reading guarantees at least
 * one level, and the lookups build on that. The muzzle configuration is loaded through the same
 * loader, so weapons naming the same file share one object.
 */
#include "game/data/configs/weapon_config.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/log.h"
#include "game/data/configs/config_checks.h"
#include "game/data/configs/config_loader.h"
#include "game/tools/game_extensions.h"

namespace game {

const WeaponStats& WeaponConfig::GetStatsByLevel(int level) const {
  assert(!_stats.empty() && "a loaded weapon has at least one level");
  // An empty list would make this -1 and give std::clamp a lower bound above its upper one, hence
  // the assert.
  const int last = static_cast<int>(_stats.size()) - 1;
  if (level < 0 || level > last) {
    // With three levels, 5 becomes 2 and -1 becomes 0.
    const int clamped = std::clamp(level, 0, last);
    engine::log::Warning("{}: no upgrade level {}, using level {}", EnumName(Name), level, clamped);
    level = clamped;
  }
  return _stats[static_cast<size_t>(level)];
}

bool WeaponConfig::HaveUpgrade(int level) const {
  return GameExtensions::HaveNextElementInList(level, static_cast<int>(_stats.size()));
}

// Wrapping to level 0 keeps the result a valid reference at the last level; call HaveUpgrade first
// to tell a real upgrade from the wrap.
const WeaponStats& WeaponConfig::GetNextStatsByLevel(int level) const {
  return HaveUpgrade(level) ? GetStatsByLevel(level + 1) : GetStatsByLevel(0);
}

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, WeaponConfig& out) {
  r.Need("Name", out.Name);
  r.Need("AnimId", out.AnimId);
  r.Need("NameLocalizeTerm", out.NameLocalizeTerm);
  r.Need("Template", out.Template);
  out.MuzzleConfig = loader.LoadReferenced<BulletMuzzleConfig>(r.Child("MuzzleConfig"));

  r.Need("_stats", out._stats);
  const engine::io::Reader levels = r.Child("_stats");
  // Throws instead of reporting, because GetStatsByLevel cannot work without a level.
  if (out._stats.empty()) levels.Fail("a weapon needs at least one upgrade level");
  for (size_t i = 0; i < out._stats.size(); ++i)
    detail::CheckStats(loader, levels.At(i), out._stats[i], true);

  // No list of enemy overrides: enemies fight with the level-0 stats as they are.
  if (r.Has("AdditionalStatsForEnemies")) {
    r.Need("AdditionalStatsForEnemies", out.AdditionalStatsForEnemies);
    // Passing false allows a partial list, as overrides name just the stats they replace; a
    // FireRate among them must still be above 0.
    detail::CheckStats(loader, r.Child("AdditionalStatsForEnemies"), out.AdditionalStatsForEnemies, false);
  }

  r.Need("KillForce", out.KillForce);
  r.Need("Position", out.Position);
  r.Need("Rotation", out.Rotation);
  const glm::quat& q = out.Rotation;
  // A zero quaternion has no length to normalise and describes no rotation, so the identity
  // replaces it. glm's constructor takes w first.
  if (q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0) {
    loader.Warn(r.Child("Rotation"), "a zero rotation is read as no rotation");
    out.Rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  }
  r.Need("Scale", out.Scale);
  // A weapon scaled to nothing vanishes from the hand.
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(out.Scale[i]) || out.Scale[i] == 0) {
      // One report covers the whole vector, so the loop ends at the first bad part.
      loader.Report(r.Child("Scale"), "each part of the scale must be a finite number other than 0");
      break;
    }
  r.Need("ShootSoundTemplate", out.ShootSoundTemplate);
  r.Need("ReloadSoundTemplate", out.ReloadSoundTemplate);
  r.Need("MuzzleEffect", out.MuzzleEffect);
  r.Need("Icon", out.Icon);
  r.Need("GoldPrice", out.GoldPrice);
}

}  // namespace game
