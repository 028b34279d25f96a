#pragma once
#include "engine/io/reader.h"

namespace game {

class ConfigLoader;

// The full-screen advertisement timer.
struct AdConfig {
  float TimeToShowFullScreen = 0;  // period in seconds
  bool CanShowFullScreen = false;
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, AdConfig& out);

}  // namespace game
