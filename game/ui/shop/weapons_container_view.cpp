/*
 * Builds the shop list by making one templated row per configured weapon under the items
 * container. Each row is given its weapon, recorded in two lists (its view here, its view-model in
 * the container's view-model) and only then initialised. Inject has to run first, because spawning
 * uses the factory and configuration it resolves.
 */
#include "game/ui/shop/weapons_container_view.h"

#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "engine/ui/stack_layout.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/ui/shop/weapon_item_view.h"
#include "game/ui/shop/weapon_item_view_model.h"
#include "game/ui/shop/weapons_container_view_model.h"
#include "game/ui/ui_factory.h"

namespace game {
void WeaponsContainerView::Inject(engine::di::Resolver& resolver) {
  _uiFactory = &resolver.Resolve<UiFactory>();
  _allWeaponsConfig = &resolver.Resolve<AllWeaponsConfig>();
}

void WeaponsContainerView::SpawnWeaponsItems() {
  if (_spawned) return;
  // Set before the loop, so a later call does not retry a row that failed: three weapons with one
  // failure stay at two rows.
  _spawned = true;
  for (const std::shared_ptr<WeaponConfig>& config : _allWeaponsConfig->AllWeaponConfigsList) {
    WeaponItemViewModel* row = _uiFactory->CreateWeaponItemViewModel(*_itemsContainer);
    if (!row) continue;  // the template could not be built (logged)
    // No ownership passes with get(), so the configuration must outlive the row.
    row->WeaponConfig = config.get();
    _spawnedWeaponItemViews.emplace_back(row->View());
    _viewModel->SpawnedWeaponItemViewModels.emplace_back(row);
    row->Init();
  }
  // Placed now, so the rows stand where they will be drawn before the first layout.
  if (auto* stack = _itemsContainer->object().GetComponent<engine::ui::StackLayout>()) stack->Arrange();
}

void WeaponsContainerView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WeaponsContainerView>("WeaponsContainerView",
                                          [](WeaponsContainerView& c, const engine::io::Reader& r) {
                                            r.Need("_viewModel", c._viewModel);
                                            r.Need("_itemsContainer", c._itemsContainer);
                                          });
}

}  // namespace game
