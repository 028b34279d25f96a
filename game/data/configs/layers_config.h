#pragma once
#include <cstdint>
#include <string>

#include "engine/io/reader.h"

namespace game {

class ConfigLoader;

// Layer masks are written as lists of layer names and read into bit masks.
struct LayersConfig {
  uint32_t ShootLayer = 0;                        // what shot rays and the line-of-fire test hit
  uint32_t PlayerAutoAttackLayer = 0;             // what the player's camera-forward ray looks for
  std::string CharacterKilledRagdollLayerString;  // the layer killed characters move to
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, LayersConfig& out);

}  // namespace game
