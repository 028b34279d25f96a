#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/data/configs/ad_config.h"
#include "game/data/configs/all_enemies_config.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/data/configs/camera_config.h"
#include "game/data/configs/characters/all_characters_config.h"
#include "game/data/configs/characters/player_config.h"
#include "game/data/configs/layers_config.h"
#include "game/data/configs/level_config.h"
#include "game/data/configs/menu_overlay_ui_config.h"
#include "game/data/configs/sound_config.h"
#include "game/data/configs/weapons_ui_config.h"

namespace game {

// Every configuration asset of the game, as the root scope registers them, plus the advertisement
// timer and the level rewards.
struct Configs {
  std::shared_ptr<PlayerConfig> player;
  std::shared_ptr<CameraConfig> camera;
  std::shared_ptr<AllWeaponsConfig> allWeapons;
  std::shared_ptr<LayersConfig> layers;
  std::shared_ptr<AllEnemiesConfig> allEnemies;
  std::shared_ptr<AllCharactersConfig> allCharacters;
  std::shared_ptr<WeaponsUiConfig> weaponsUi;
  std::shared_ptr<MenuOverlayUiConfig> menuOverlayUi;
  std::shared_ptr<SoundConfig> sound;
  std::shared_ptr<AdConfig> ad;
  // configs/LevelConfig_<n>.json for n = 1, 2, ... while the files exist: entry i is scene "Level_<i+1>".
  std::vector<std::shared_ptr<LevelConfig>> levels;
  // What the values break of the game's assumptions, "file: /field: message"; each was logged as an error.
  std::vector<std::string> errors;
};

// Loads configs/<Asset>.json of `assetsDir` (the frame's assets folder for the game). Throws
// engine::io::LoadError for a file that is missing or does not parse, or a field that is missing, unknown or
// of the wrong type.
Configs LoadConfigs(const std::string& assetsDir);

// The asset path of level `levelIndex` (0-based): "configs/LevelConfig_1.json" for 0.
std::string LevelConfigPath(int levelIndex);

}  // namespace game
