/*
 * Wires three navigation buttons to the view model's commands and recolours two of them. A click
 * doesn't paint anything directly: it executes a command, and the view listens to that same
 * command, so navigation started from elsewhere colours the buttons just as a click does. Inject
 * has to supply the colours before the first navigation.
 */
#include "game/ui/menu_overlay_window_view.h"

#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "engine/ui/button.h"
#include "game/data/configs/menu_overlay_ui_config.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "game/ui/ui_colors.h"

namespace game {

namespace {

// The graphic a button's transitions tint: its target, or the graphic on its own object.
engine::ui::Graphic* TargetGraphicOf(engine::ui::Button& button) {
  // An explicit target wins over the button's own graphic. The result may be null when there is
  // neither, so callers check it.
  if (engine::ui::Graphic* g = button.targetGraphic.Get()) return g;
  return button.object().GetComponent<engine::ui::Graphic>();
}

}  // namespace

void MenuOverlayWindowView::Inject(engine::di::Resolver& resolver) {
  _menuOverlayUiConfig = &resolver.Resolve<MenuOverlayUiConfig>();
}

void MenuOverlayWindowView::Init() {
  _bindings.Dispose();
  // Emptied first so that a repeated Init doesn't add the buttons again. The settings button stays
  // out of the list, which is what keeps its colour unchanged.
  _allButtons.clear();
  _allButtons.push_back(_openMainMenuWindowButton);
  _allButtons.push_back(_weaponsUpgradeWindowButton);

  // The click handlers capture this reference rather than `this`, so the view model has to live as
  // long as the bindings.
  MenuOverlayWindowViewModel& vm = *_viewModel;
  _bindings.Add(
      _openSettingsWindowButton->onClick.Subscribe([&vm] { vm.OpenSettingsWindowCommand.Execute(); }));
  _bindings.Add(
      _openMainMenuWindowButton->onClick.Subscribe([&vm] { vm.OpenMainMenuWindowCommand.Execute(); }));
  _bindings.Add(_weaponsUpgradeWindowButton->onClick.Subscribe(
      [&vm] { vm.OpenWeaponsUpgradeWindowCommand.Execute(); }));

  _bindings.Add(vm.OpenMainMenuWindowCommand.Subscribe([this] { SelectButton(*_openMainMenuWindowButton); }));
  _bindings.Add(
      vm.OpenWeaponsUpgradeWindowCommand.Subscribe([this] { SelectButton(*_weaponsUpgradeWindowButton); }));
}

// Buttons are compared by address. Passing the weapon-shop button paints it selected and the
// main-menu button unselected; a button outside the list would leave both unselected.
void MenuOverlayWindowView::SelectButton(engine::ui::Button& button) {
  for (const engine::Ref<engine::ui::Button>& each : _allButtons) {
    engine::ui::Button* b = each.Get();
    if (!b) continue;
    if (engine::ui::Graphic* g = TargetGraphicOf(*b))
      g->color = ToColor(b == &button ? _menuOverlayUiConfig->NavButtonSelectedColor
                                      : _menuOverlayUiConfig->NavButtonUnselectedColor);
  }
}

void MenuOverlayWindowView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<MenuOverlayWindowView>(
      "MenuOverlayWindowView", [](MenuOverlayWindowView& c, const engine::io::Reader& r) {
        r.Need("_viewModel", c._viewModel);
        r.Need("_openMainMenuWindowButton", c._openMainMenuWindowButton);
        r.Need("_weaponsUpgradeWindowButton", c._weaponsUpgradeWindowButton);
        r.Need("_openSettingsWindowButton", c._openSettingsWindowButton);
      });
}

}  // namespace game
