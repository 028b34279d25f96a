#pragma once
#include "engine/io/reader.h"

namespace game {

class ConfigLoader;

// One level's reward for winning it (doubled after a rewarded advertisement).
struct LevelConfig {
  int GoldRewardAmount = 0;
  int CashRewardAmount = 0;
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, LevelConfig& out);

}  // namespace game
