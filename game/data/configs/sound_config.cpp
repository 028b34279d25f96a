/*
 * Fills the music lists and the sound table from one JSON object. Problems with the structure or
 * an unknown sound name throw, while empty music lists and absent sounds are reported and the load
 * goes on.
 */
#include "game/data/configs/sound_config.h"

#include "game/data/configs/config_checks.h"
#include "game/data/configs/config_loader.h"

namespace game {

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, SoundConfig& out) {
  r.Need("AllMenuMusicTemplates", out.AllMenuMusicTemplates);
  r.Need("AllOnLevelMusicTemplates", out.AllOnLevelMusicTemplates);
  if (out.AllMenuMusicTemplates.empty())
    loader.Report(r.Child("AllMenuMusicTemplates"), "needs at least one music track");
  if (out.AllOnLevelMusicTemplates.empty())
    loader.Report(r.Child("AllOnLevelMusicTemplates"), "needs at least one music track");

  const engine::io::Reader sounds = r.Child("SoundsDictionary");
  if (!sounds.IsObject()) sounds.Fail("expected an object of sound names");
  // Cleared so that the completeness check below sees this file's entries alone.
  out.SoundsDictionary.clear();
  for (const auto& [key, value] : sounds.json().items()) {
    const engine::io::Reader entry = sounds.Child(key);
    const std::optional<SoundName> name = EnumFromName<SoundName>(key);
    // Throws, so `name` holds a value on the next line.
    if (!name) entry.Fail("unknown SoundName '" + key + "'");
    out.SoundsDictionary[*name] = entry.As<std::string>();
  }
  for (int i = 0; i < EnumCount<SoundName>(); ++i) {
    const auto name = static_cast<SoundName>(i);
    auto found = out.SoundsDictionary.find(name);
    // An entry with an empty path counts as missing, just like a name that is not in the file. The
    // loop relies on enum values running from 0 without gaps.
    if (found == out.SoundsDictionary.end() || found->second.empty())
      loader.Report(sounds, "no sound for " + std::string(EnumName(name)));
  }
}

}  // namespace game
