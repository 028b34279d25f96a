/*
 * Loads the whole set of configuration assets through one ConfigLoader, so assets referenced from
 * several files are shared and value errors gather in one list. A LoadError from any asset leaves
 * LoadConfigs without a result, while reported errors travel in the returned Configs.
 */
#include "game/data/configs/configs.h"

#include "game/data/configs/config_loader.h"

namespace game {

std::string LevelConfigPath(int levelIndex) {
  return "configs/LevelConfig_" + std::to_string(levelIndex + 1) + ".json";
}

Configs LoadConfigs(const std::string& assetsDir) {
  ConfigLoader loader(assetsDir);
  Configs out;
  out.player = loader.Load<PlayerConfig>("configs/PlayerConfig.json");
  out.camera = loader.Load<CameraConfig>("configs/CameraConfig.json");
  out.allWeapons = loader.Load<AllWeaponsConfig>("configs/AllWeaponsConfig.json");
  out.layers = loader.Load<LayersConfig>("configs/LayersConfig.json");
  out.allEnemies = loader.Load<AllEnemiesConfig>("configs/AllEnemiesConfig.json");
  out.allCharacters = loader.Load<AllCharactersConfig>("configs/AllCharactersConfig.json");
  out.weaponsUi = loader.Load<WeaponsUiConfig>("configs/WeaponsUiConfig.json");
  out.menuOverlayUi = loader.Load<MenuOverlayUiConfig>("configs/MenuOverlayUiConfig.json");
  out.sound = loader.Load<SoundConfig>("configs/SoundConfig.json");
  out.ad = loader.Load<AdConfig>("configs/AdConfig.json");
  // Stops at the first gap: with files 1, 2 and 4 present, only 1 and 2 are loaded.
  for (int i = 0; loader.Exists(LevelConfigPath(i)); ++i)
    out.levels.push_back(loader.Load<LevelConfig>(LevelConfigPath(i)));
  if (out.levels.empty())
    loader.Report(engine::io::Reader(nlohmann::json(), loader.FullPath(LevelConfigPath(0))),
                  "no level configuration");
  // Copied after the last load and check, because the loader and its list end with this function.
  out.errors = loader.errors();
  return out;
}

}  // namespace game
