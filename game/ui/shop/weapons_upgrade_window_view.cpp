/*
 * Connects the shop window's widgets to its view-model: presses go out as UpgradeWeaponCommand,
 * and property changes come back as sprite, name, price, level marks and button look. Both button
 * flags meet in Apply, which redraws the whole button from the pair. Inject must come before Init,
 * since the callbacks read colours from the configuration it resolves.
 */
#include "game/ui/shop/weapons_upgrade_window_view.h"

#include <string>

#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/configs/weapons_ui_config.h"
#include "game/ui/localize_params_name.h"
#include "game/ui/ref_list.h"
#include "game/ui/shop/weapons_upgrade_window_view_model.h"
#include "game/ui/ui_colors.h"

namespace game {

void WeaponsUpgradeWindowView::Inject(engine::di::Resolver& resolver) {
  _weaponsUiConfig = &resolver.Resolve<WeaponsUiConfig>();
}

void WeaponsUpgradeWindowView::Init() {
  // Ends the bindings of an earlier Init; without this a second Init would make one press execute
  // the upgrade command twice.
  _bindings.Dispose();
  WeaponsUpgradeWindowViewModel& vm = *_viewModel;
  // The callbacks hold the view-model and this view by bare reference, so _bindings must end
  // before either of them goes.
  _bindings.Add(_upgrateButton->onClick.Subscribe([&vm] { vm.UpgradeWeaponCommand.Execute(); }));
  _bindings.Add(
      vm.WeaponSprite.Subscribe([this](const std::string& sprite) { _weaponImg->SetSprite(sprite); }));
  _bindings.Add(vm.WeaponName.Subscribe([this](const std::string& term) { _nameLocalize->SetTerm(term); }));
  _bindings.Add(
      vm.UpgradePrice.Subscribe([this](int price) { _upgradePirceText->SetText(std::to_string(price)); }));
  _bindings.Add(vm.WeaponLevel.Subscribe([this](int level) {
    _weaponLevelPM->SetParameter(ParamName(LocalizeParamsName::VALUE), std::to_string(level));
    // The loop below only lights marks, so all are cleared first; otherwise going from a level 4
    // weapon to a level 2 one would leave three lit instead of one. Level 4 lights indices 0 to 2,
    // and levels beyond the list's length light just the marks there are.
    ResetUpgradeMarksColor();
    // One mark per upgrade bought: none at level 1.
    for (int i = 0; i < level - 1 && i < static_cast<int>(_upgradeProgressMarksList.size()); ++i)
      if (engine::ui::Image* mark = _upgradeProgressMarksList[static_cast<size_t>(i)].Get())
        mark->color = ToColor(_weaponsUiConfig->UpgradeWeaponBarActiveColor);
  }));
  // Each flag's callback takes its own new value and reads the other flag from the view-model.
  // When both change in one refresh, the first call may still see the old partner, and the second
  // call settles the look.
  _bindings.Add(vm.HaveCashToUpgrade.Subscribe(
      [this](bool haveCash) { Apply(haveCash, _viewModel->IsMaxUpgrade.Value()); }));
  _bindings.Add(
      vm.IsMaxUpgrade.Subscribe([this](bool isMax) { Apply(_viewModel->HaveCashToUpgrade.Value(), isMax); }));
}

void WeaponsUpgradeWindowView::ResetUpgradeMarksColor() {
  for (const engine::Ref<engine::ui::Image>& mark : _upgradeProgressMarksList)
    if (engine::ui::Image* m = mark.Get())
      m->color = ToColor(_weaponsUiConfig->UpgradeWeaponBarDisabledColor);
}

void WeaponsUpgradeWindowView::Apply(bool haveCash, bool isMax) {
  // Short cash does not disable the button, because a press then asks for a rewarded video. With
  // haveCash false and isMax false it stays pressable, shows the reward icon and colours the price
  // as a warning; with isMax true just the maximum caption is left.
  _upgrateButton->SetInteractable(!isMax);
  _maxUpgradeText->SetActive(isMax);
  _upgradePirceText->object().SetActive(!isMax);
  _upgradeButtonArrowImg->object().SetActive(!isMax);
  _upgradeButtonMoneyImg->object().SetActive(!isMax);
  _upgradeText->object().SetActive(!isMax);
  _upgradeByRewardIcon->SetActive(!isMax && !haveCash);
  _upgradePirceText->color =
      haveCash ? kNormalTextColor : ToColor(_weaponsUiConfig->DontHaveMoneyToBuyTextColor);
}

void WeaponsUpgradeWindowView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WeaponsUpgradeWindowView>(
      "WeaponsUpgradeWindowView", [](WeaponsUpgradeWindowView& c, const engine::io::Reader& r) {
        r.Need("_viewModel", c._viewModel);
        r.Need("_upgrateButton", c._upgrateButton);
        r.Need("_weaponImg", c._weaponImg);
        r.Need("_upgradeByRewardIcon", c._upgradeByRewardIcon);
        r.Need("_upgradeButtonArrowImg", c._upgradeButtonArrowImg);
        r.Need("_upgradeButtonMoneyImg", c._upgradeButtonMoneyImg);
        r.Need("_weaponLevelPM", c._weaponLevelPM);
        r.Need("_nameLocalize", c._nameLocalize);
        r.Need("_upgradeText", c._upgradeText);
        r.Need("_upgradePirceText", c._upgradePirceText);
        r.Need("_maxUpgradeText", c._maxUpgradeText);
        ReadRefList(r, "_upgradeProgressMarksList", c._upgradeProgressMarksList);
      });
}

}  // namespace game
