/*
 * Starts row creation by handing Init straight to the view, which fills
 * SpawnedWeaponItemViewModels as it goes, so the list is empty before Init.
 */
#include "game/ui/shop/weapons_container_view_model.h"

#include "engine/io/component_registry.h"
#include "game/ui/shop/weapons_container_view.h"

namespace game {

void WeaponsContainerViewModel::Init() { _view->SpawnWeaponsItems(); }

void WeaponsContainerViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WeaponsContainerViewModel>(
      "WeaponsContainerViewModel",
      [](WeaponsContainerViewModel& c, const engine::io::Reader& r) { r.Need("_view", c._view); });
}

}  // namespace game
