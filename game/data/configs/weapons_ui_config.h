#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/io/reader.h"

namespace game {

class ConfigLoader;

// The weapon shop's templates, sprites and colours (RGBA, 0..1).
struct WeaponsUiConfig {
  std::string WeaponItemViewModelTemplate;   // one list item
  std::string WeaponAlertViewModelTemplate;  // the buy popup
  std::string SelectedWeaponSprite;
  std::string DeselectedWeaponSprite;
  glm::vec4 DontHaveMoneyToBuyTextColor{0.0f};
  glm::vec4 UpgradeWeaponBarActiveColor{0.0f};
  glm::vec4 UpgradeWeaponBarDisabledColor{0.0f};
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, WeaponsUiConfig& out);

}  // namespace game
