// Readers of the character kinds and the shared character settings.
#include "engine/core/frame_context.h"
#include "game/data/configs/characters/all_characters_config.h"
#include "game/data/configs/characters/enemy_config.h"
#include "game/data/configs/characters/player_config.h"
#include "game/data/configs/config_checks.h"
#include "game/data/configs/config_loader.h"

namespace game {

namespace {
// The stats are parsed into a local, checked and then moved into `out`. CheckStats reports a
// missing stat without stopping, so an incomplete list is still stored; a field that cannot be
// read throws before `out` is touched.
void ReadStats(ConfigLoader& loader, const engine::io::Reader& r, CharacterConfig& out) {
  CharacterStats stats;
  r.Need("Stats", stats);
  detail::CheckStats(loader, r.Child("Stats"), stats);
  out.SetStats(std::move(stats));
}

// The pointer refers to an element of the config's own list, so it stays valid only while that
// list is alive and unchanged.
const std::string* RandomEntry(const std::vector<std::string>& list) {
  if (list.empty()) return nullptr;
  // The size itself is passed as the upper bound, so this relies on Range leaving it out: three
  // sounds must give 0, 1 or 2.
  return &list[static_cast<size_t>(engine::Frame().random.Range(0, static_cast<int>(list.size())))];
}
}  // namespace

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, EnemyConfig& out) {
  r.Need("Type", out.Type);
  r.Need("TemplateBuilder", out.TemplateBuilder);
  ReadStats(loader, r, out);
}

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, PlayerConfig& out) {
  r.Need("PlayerCharacterTemplate", out.PlayerCharacterTemplate);
  ReadStats(loader, r, out);
}

float AllCharactersConfig::GetBodyDamageScale(BodyPartType bodyPartType) const {
  auto found = BodyPartsDamageScale.find(bodyPartType);
  return found == BodyPartsDamageScale.end() ? 0.0f : found->second;
}

const std::string* AllCharactersConfig::GetRandomHitSound() const { return RandomEntry(_hitsSounds); }
const std::string* AllCharactersConfig::GetRandomKilledSound() const { return RandomEntry(_killedSounds); }

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, AllCharactersConfig& out) {
  const engine::io::Reader scales = r.Child("BodyPartsDamageScale");
  if (!scales.IsObject()) scales.Fail("expected an object of body parts");
  // Emptied first, so a factor from an earlier read into the same object cannot hide a part
  // missing from this file.
  out.BodyPartsDamageScale.clear();
  for (const auto& [key, value] : scales.json().items()) {
    const engine::io::Reader entry = scales.Child(key);
    const std::optional<BodyPartType> part = EnumFromName<BodyPartType>(key);
    // An unknown name ends the load here, which is what makes dereferencing `part` below valid. A
    // missing part is only reported further down.
    if (!part) entry.Fail("unknown BodyPartType '" + key + "'");
    out.BodyPartsDamageScale[*part] = entry.As<float>();
  }
  // A part without a factor would silently take no damage.
  for (int i = 0; i < EnumCount<BodyPartType>(); ++i) {
    // The cast needs the enum's values to run from 0 without gaps.
    const auto part = static_cast<BodyPartType>(i);
    if (!out.BodyPartsDamageScale.count(part))
      loader.Report(scales, "no factor for " + std::string(EnumName(part)));
  }

  r.Need("HitBloodEffect", out.HitBloodEffect);
  r.Need("_hitsSounds", out._hitsSounds);
  r.Need("_killedSounds", out._killedSounds);
  // An empty list is reported but kept, and the random getters then return null.
  if (out._hitsSounds.empty()) loader.Report(r.Child("_hitsSounds"), "needs at least one sound");
  if (out._killedSounds.empty()) loader.Report(r.Child("_killedSounds"), "needs at least one sound");
}

}  // namespace game
