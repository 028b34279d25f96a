#pragma once
#include <string>
#include <vector>

#include "game/data/configs/configs.h"

namespace game {

// One asset path that a configuration names: who names it, in which field, and the path.
struct AssetReference {
  std::string owner;  // "WeaponConfig MP5"
  std::string field;  // "ShootSoundTemplate"
  std::string path;   // "audio/shot_mp5.wav", relative to the assets folder
};

// Every template, sprite, sound and effect path of the configurations (localisation terms are not files).
std::vector<AssetReference> CollectAssetReferences(const Configs& configs);

// The references whose file is missing under `assetsDir`, each logged as an error
// "WeaponConfig MP5: ShootSoundTemplate: no asset 'audio/shot_mp5.wav'". Empty when all exist.
std::vector<std::string> CheckAssetReferences(const Configs& configs, const std::string& assetsDir);

}  // namespace game
