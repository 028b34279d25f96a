#pragma once
#include <memory>

#include "engine/core/component.h"
#include "game/data/configs/ad_config.h"
#include "game/data/configs/layers_config.h"
#include "game/data/configs/menu_overlay_ui_config.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// Holds three configuration assets of the root scene for the services that reach them through it: the
// platform facade's advertisement timer reads AdConfig. A scene component, registered as an instance.
class ConfigsFeature : public engine::Component {
 public:
  std::shared_ptr<const game::LayersConfig> LayersConfig;
  std::shared_ptr<const MenuOverlayUiConfig> menuOverlayUiConfig;
  std::shared_ptr<const game::AdConfig> AdConfig;

  // "ConfigsFeature": {"LayersConfig": "configs/LayersConfig.json",
  //                    "menuOverlayUiConfig": "configs/MenuOverlayUiConfig.json", "AdConfig":
  //                    "configs/AdConfig.json"}
  // Asset paths from the assets root, loaded as the scene is read; a path that does not
  // load fails the scene naming the field.
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game
