#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/io/reader.h"
#include "game/data/types/sound_name.h"

namespace game {

class ConfigLoader;

// Music tracks and one-shot interface sounds, as audio-source template paths.
struct SoundConfig {
  std::vector<std::string> AllMenuMusicTemplates;
  std::vector<std::string> AllOnLevelMusicTemplates;
  // Written as {"ButtonClick_1": "templates/audio/click.json", ...}; a name without an entry plays nothing.
  std::map<SoundName, std::string> SoundsDictionary;
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, SoundConfig& out);

}  // namespace game
