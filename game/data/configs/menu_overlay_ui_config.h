/*
 * Holds the selected and unselected colours of the menu's navigation buttons, which ReadConfig
 * fills from one JSON object.
 */
#pragma once
#include <glm/glm.hpp>

#include "engine/io/reader.h"

namespace game {

class ConfigLoader;

// Colours are RGBA, 0..1.
struct MenuOverlayUiConfig {
  glm::vec4 NavButtonSelectedColor{0.0f};
  glm::vec4 NavButtonUnselectedColor{0.0f};
};

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, MenuOverlayUiConfig& out);

}  // namespace game
