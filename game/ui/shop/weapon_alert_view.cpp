/*
 * Binds the buy popup's widgets to its view-model: clicks become commands, while the price and the
 * affordable flag flow back to the text and the buy button. Init also passes the buy button to the
 * public component, through which code outside the popup can reach it.
 */
#include "game/ui/shop/weapon_alert_view.h"

#include <string>

#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/configs/weapons_ui_config.h"
#include "game/ui/ref_list.h"
#include "game/ui/shop/weapon_alert_view_model.h"
#include "game/ui/shop/weapon_alert_view_public.h"
#include "game/ui/ui_colors.h"

namespace game {

void WeaponAlertViewPublic::Register(engine::io::ComponentRegistry& registry) {
  // No reader is passed, because BuyButton is filled in at run time by WeaponAlertView::Init.
  registry.Register<WeaponAlertViewPublic>("WeaponAlertViewPublic");
}

void WeaponAlertView::Inject(engine::di::Resolver& resolver) {
  _weaponsUiConfig = &resolver.Resolve<WeaponsUiConfig>();
}

void WeaponAlertView::Init() {
  _bindings.Dispose();
  WeaponAlertViewModel& vm = *_viewModel;
  _weaponAlertViewPublic->BuyButton = _buyButton;
  _bindings.Add(_buyButton->onClick.Subscribe([&vm] { vm.BuyCommand.Execute(); }));
  for (const engine::Ref<engine::ui::Button>& close : _closeButtons) {
    // An entry of the authored list may be empty; it is skipped before its onClick is used.
    if (!close) continue;
    _bindings.Add(close->onClick.Subscribe([&vm] { vm.CloseCommand.Execute(); }));
    // Captures a copy of the reference and looks the button up at each call, so a button that has
    // gone by then is passed over.
    _bindings.Add(vm.SetInteractableCloseWindowButtonsCommand.Subscribe([close](bool on) {
      if (engine::ui::Button* button = close.Get()) button->SetInteractable(on);
    }));
  }
  _bindings.Add(
      vm.AmountToBuy.Subscribe([this](int amount) { _moneyAmountText->SetText(std::to_string(amount)); }));
  // Both branches set the colour, so the text returns to normal if the flag goes from false to
  // true.
  _bindings.Add(vm.HaveGoldToBuy.Subscribe([this](bool haveGold) {
    _buyButton->SetInteractable(haveGold);
    _moneyAmountText->color =
        haveGold ? kNormalTextColor : ToColor(_weaponsUiConfig->DontHaveMoneyToBuyTextColor);
  }));
}

void WeaponAlertView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WeaponAlertView>("WeaponAlertView", [](WeaponAlertView& c, const engine::io::Reader& r) {
    r.Need("_viewModel", c._viewModel);
    r.Need("_weaponAlertViewPublic", c._weaponAlertViewPublic);
    r.Need("_buyButton", c._buyButton);
    // The one optional key here: when it is absent the list stays empty and the popup has no close
    // buttons bound.
    ReadRefList(r, "_closeButtons", c._closeButtons);
    r.Need("_moneyAmountText", c._moneyAmountText);
  });
}

}  // namespace game
