/*
 * Holds the value checks and small readers that the ReadConfig functions share. The checks run on
 * values already parsed and take the matching JSON position, so a report can point at the exact
 * field. A broken value is reported through the loader and reading goes on, while a value of the
 * wrong JSON type still throws from the reader.
 */
#include "game/data/configs/config_checks.h"

#include <cmath>

#include <fmt/format.h>

namespace game::detail {

namespace {
template <class E, class List>
void CheckComplete(ConfigLoader& loader, const engine::io::Reader& at, const List& stats) {
  for (int i = 0; i < EnumCount<E>(); ++i) {
    const auto type = static_cast<E>(i);
    if (!stats.GetStat(type)) loader.Report(at, "missing stat " + std::string(EnumName(type)));
  }
}
}  // namespace

void CheckStats(ConfigLoader& loader, const engine::io::Reader& at, const WeaponStats& stats, bool complete) {
  if (complete) CheckComplete<WeaponStatType>(loader, at, stats);
  // The shop divides by it, and a weapon without a wait would fire every frame.
  for (size_t i = 0; i < stats.Stats.size(); ++i) {
    // Entry i of the parsed list comes from element i of the JSON array, so the same index locates
    // the value for the report.
    const WeaponStat& stat = stats.Stats[i];
    // Written as a negated comparison so that NaN is caught too, since NaN > 0 is false.
    if (stat.Type == WeaponStatType::FireRate && !(stat.Value.Value() > 0.0f))
      loader.Report(at.At(i).Child("Value"), "FireRate must be above 0");
  }
}

void CheckStats(ConfigLoader& loader, const engine::io::Reader& at, const CharacterStats& stats) {
  // Character stats are always checked for completeness; only weapon lists may be partial.
  CheckComplete<CharacterStatType>(loader, at, stats);
  for (size_t i = 0; i < stats.Stats.size(); ++i)
    if (stats.Stats[i].Type == CharacterStatType::MoveOutFromCoverDuration)
      CheckDuration(loader, at.At(i).Child("Value"), stats.Stats[i].Value.Value());
}

void CheckDuration(ConfigLoader& loader, const engine::io::Reader& at, float seconds) {
  // A negative wait would fire at once or never, depending on who compares it.
  if (!(seconds >= 0.0f) || !std::isfinite(seconds))
    loader.Report(at, "a duration must be 0 seconds or more, not " + fmt::format("{}", seconds));
}

void ReadPathList(const engine::io::Reader& r, std::string_view key, std::vector<std::string>& out) {
  r.Need(key, out);
}

uint32_t ReadLayerMask(ConfigLoader& loader, const engine::io::Reader& at) {
  std::vector<std::string> names;
  engine::io::Read(at, names);
  const engine::Layers& layers = loader.layers(at);
  uint32_t mask = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    // An empty name counts as unknown without asking the table.
    const int layer = names[i].empty() ? -1 : layers.NameToLayer(names[i]);
    if (layer < 0)
      loader.Report(at.At(i), "unknown layer '" + names[i] + "'");
    else
      mask |= 1u << layer;
  }
  // Unknown names add no bit, and a repeated name changes nothing. Names on layers 0 and 3 give 1
  // | 8 = 9.
  return mask;
}

}  // namespace game::detail
