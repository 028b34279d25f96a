/*
 * Registers a component whose scene fields name config assets and loads those assets while the
 * component is read.
 */
#include "game/flow/configs_feature.h"

#include <string>

#include "engine/core/frame_context.h"
#include "engine/io/component_registry.h"
#include "engine/io/load_error.h"
#include "game/data/configs/config_loader.h"

namespace game {

namespace {

// Turns a path field into a loaded config. An error inside the asset is raised again through `at`,
// so the message also points to the field that named the asset.
template <class T>
std::shared_ptr<const T> LoadField(ConfigLoader& loader, const engine::io::Reader& r, const char* field) {
  const engine::io::Reader at = r.Child(field);
  const std::string path = at.As<std::string>();
  if (!loader.Exists(path)) at.Fail("no asset at '" + path + "'");
  try {
    return loader.Load<T>(path);
  } catch (const engine::io::LoadError& e) {
    at.Fail(e.what());
  }
}

}  // namespace

void ConfigsFeature::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<ConfigsFeature>("ConfigsFeature", [](ConfigsFeature& c, const engine::io::Reader& r) {
    // One loader serves all three fields and ends with this call; the component's shared pointers
    // hold the configs from then on.
    ConfigLoader loader(engine::Frame().assets.root().string());
    c.LayersConfig = LoadField<game::LayersConfig>(loader, r, "LayersConfig");
    c.menuOverlayUiConfig = LoadField<MenuOverlayUiConfig>(loader, r, "menuOverlayUiConfig");
    c.AdConfig = LoadField<game::AdConfig>(loader, r, "AdConfig");
  });
}

}  // namespace game
