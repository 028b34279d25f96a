#pragma once
#include <string>

#include "engine/io/reader.h"

namespace game {

class ConfigLoader;

// The cosmetic bullet each shot launches.
struct BulletMuzzleConfig {
  std::string Template;  // object template of a BulletMuzzle
  float Speed = 0;       // launch impulse = direction × Speed
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, BulletMuzzleConfig& out);

}  // namespace game
