/*
 * Reads the shop's weapon list and the stat maxima, and checks that the list covers each weapon
 * once and keeps the order the shop guide relies on. Problems in the content are reported and
 * reading continues; only a list that is not an array is failed at once.
 */
#include "game/data/configs/all_weapons_config.h"

#include "game/data/configs/config_checks.h"
#include "game/data/configs/config_loader.h"

namespace game {

WeaponConfig* AllWeaponsConfig::GetWeaponConfig(WeaponName name) const {
  // The search runs in list order, which is why the first of two duplicates wins.
  for (const auto& config : AllWeaponConfigsList)
    if (config && config->Name == name) return config.get();
  return nullptr;
}

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, AllWeaponsConfig& out) {
  const engine::io::Reader list = r.Child("AllWeaponConfigsList");
  if (!list.IsArray()) list.Fail("expected an array of weapon asset paths");
  // Reading into a filled object replaces its weapons instead of adding to them.
  out.AllWeaponConfigsList.clear();
  for (size_t i = 0; i < list.size(); ++i)
    out.AllWeaponConfigsList.push_back(loader.LoadReferenced<WeaponConfig>(list.At(i)));

  for (int n = 0; n < EnumCount<WeaponName>(); ++n) {
    const auto name = static_cast<WeaponName>(n);
    int seen = 0;
    for (size_t i = 0; i < out.AllWeaponConfigsList.size(); ++i) {
      if (out.AllWeaponConfigsList[i]->Name != name) continue;
      // Equality with 2, not "at least 2", keeps it to one report per weapon name, however many
      // copies follow.
      if (++seen == 2)
        loader.Report(list.At(i),
                      "a second configuration of " + std::string(EnumName(name)) + "; the first is used");
    }
    if (seen == 0) loader.Report(list, "no configuration of " + std::string(EnumName(name)));
  }
  // The weapon-buying guide points at the second item of the shop.
  if (out.AllWeaponConfigsList.size() < 2 || out.AllWeaponConfigsList[1]->Name != WeaponName::MP5)
    loader.Report(list, "the second weapon must be MP5");

  r.Need("MaxStatsForCompere", out.MaxStatsForCompere);
  detail::CheckStats(loader, r.Child("MaxStatsForCompere"), out.MaxStatsForCompere, true);
}

}  // namespace game
