/*
 * Draws one row of the weapon list from its view-model and forwards clicks to it. Icon and price
 * are written once at Init, while the background, mark and price container are redrawn from the
 * purchased and selected flags together.
 */
#include "game/ui/shop/weapon_item_view.h"

#include <string>

#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/configs/weapons_ui_config.h"
#include "game/ui/shop/weapon_item_view_model.h"

namespace game {

void WeaponItemView::Inject(engine::di::Resolver& resolver) {
  _weaponsUiConfig = &resolver.Resolve<WeaponsUiConfig>();
}

void WeaponItemView::Init() {
  _bindings.Dispose();
  WeaponItemViewModel& vm = *_viewModel;
  // Icon and price are plain fields, not observed ones, so the view-model must fill them before it
  // calls this Init.
  _weaponIcon->SetSprite(vm.IconSprite);
  _goldToBuyText->SetText(std::to_string(vm.GoldPrice));
  _bindings.Add(_button->onClick.Subscribe([&vm] { vm.ClickedCommand.Execute(); }));
  _bindings.Add(vm.SetInteractableButton.Subscribe([this](bool on) { _button->SetInteractable(on); }));
  // The passed value is ignored because the look depends on both flags. IsPurchased is not
  // observed here: a purchase redraws the row when the equip that follows it changes IsSelected.
  _bindings.Add(vm.IsSelected.Subscribe([this](bool) { UpdateButtonView(); }));
}

void WeaponItemView::UpdateButtonView() {
  const bool bought = _viewModel->IsPurchased.Value();
  // Selection counts only for a bought weapon: one selected but not bought gets the deselected
  // background, no mark and its price.
  const bool selected = bought && _viewModel->IsSelected.Value();
  _bg->SetSprite(selected ? _weaponsUiConfig->SelectedWeaponSprite
                          : _weaponsUiConfig->DeselectedWeaponSprite);
  _markIcon->SetActive(selected);
  _goldContainer->SetActive(!bought);
}

void WeaponItemView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WeaponItemView>("WeaponItemView", [](WeaponItemView& c, const engine::io::Reader& r) {
    r.Need("_viewModel", c._viewModel);
    r.Need("_button", c._button);
    r.Need("_bg", c._bg);
    r.Need("_weaponIcon", c._weaponIcon);
    r.Need("_markIcon", c._markIcon);
    r.Need("_goldToBuyText", c._goldToBuyText);
    r.Need("_goldContainer", c._goldContainer);
  });
}

}  // namespace game
