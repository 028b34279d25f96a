/*
 * Reads the enemy list and its shared combat settings, then checks that each enemy type is
 * configured exactly once. A list that is not an array fails the read, while missing or duplicate
 * types are reported to the loader and reading goes on.
 */
#include "game/data/configs/all_enemies_config.h"

#include "game/data/configs/config_checks.h"
#include "game/data/configs/config_loader.h"

namespace game {

EnemyConfig* AllEnemiesConfig::GetEnemyConfig(EnemyType enemyType) const {
  for (const auto& config : EnemeisConfigs)
    if (config && config->Type == enemyType) return config.get();
  return nullptr;
}

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, AllEnemiesConfig& out) {
  const engine::io::Reader list = r.Child("EnemeisConfigs");
  if (!list.IsArray()) list.Fail("expected an array of enemy asset paths");
  out.EnemeisConfigs.clear();
  // One entry is added per list element, in order, so index i below means the same enemy in both
  // lists.
  for (size_t i = 0; i < list.size(); ++i)
    out.EnemeisConfigs.push_back(loader.LoadReferenced<EnemyConfig>(list.At(i)));

  for (int n = 0; n < EnumCount<EnemyType>(); ++n) {
    const auto type = static_cast<EnemyType>(n);
    int seen = 0;
    for (size_t i = 0; i < out.EnemeisConfigs.size(); ++i) {
      if (out.EnemeisConfigs[i]->Type != type) continue;
      // Reports a repeated type once: with three entries of one type the second is reported and
      // the third is not.
      if (++seen == 2)
        loader.Report(list.At(i),
                      "a second configuration of " + std::string(EnumName(type)) + "; the first is used");
    }
    if (seen == 0) loader.Report(list, "no configuration of " + std::string(EnumName(type)));
  }

  r.Need("EnemiesGoToAimDelay", out.EnemiesGoToAimDelay);
  const engine::io::Reader delay = r.Child("EnemiesGoToAimDelay");
  // Each bound is checked against its own element, so a report points at the exact number.
  for (int i = 0; i < 2; ++i)
    detail::CheckDuration(loader, delay.At(static_cast<size_t>(i)), out.EnemiesGoToAimDelay[i]);
  r.Need("MinShootsPerShootAction", out.MinShootsPerShootAction);
}

}  // namespace game
