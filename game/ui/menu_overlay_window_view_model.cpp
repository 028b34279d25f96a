/*
 * Routes the navigation commands to the windows. The main menu and the weapon shop replace each
 * other, while the settings command leaves both as they are. Inject resolves the target windows
 * that the handlers use, and Init subscribes the handlers before the view turns clicks into
 * commands.
 */
#include "game/ui/menu_overlay_window_view_model.h"

#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/services/sound_factory.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view.h"
#include "game/ui/money_view_model.h"
#include "game/ui/ref_list.h"
#include "game/ui/settings_window_view_model.h"
#include "game/ui/shop/weapons_upgrade_window_view_model.h"

namespace game {

void MenuOverlayWindowViewModel::Inject(engine::di::Resolver& resolver) {
  _menuWindowViewModel = &resolver.Resolve<MainMenuWindowViewModel>();
  _weaponsUpgradeWindowViewModel = &resolver.Resolve<WeaponsUpgradeWindowViewModel>();
  _settingsWindowViewModel = &resolver.Resolve<SettingsWindowViewModel>();
  _soundFactory = &resolver.Resolve<SoundFactory>();
}

void MenuOverlayWindowViewModel::Init() {
  // Each counter drops its own earlier subscriptions in its Init, so this loop can run again.
  for (const engine::Ref<MoneyViewModel>& money : _moneyViewModelList) money->Init();

  // Handlers left from an earlier Init would open the windows and play the sound twice per
  // command.
  _subscriptions.Dispose();
  _subscriptions.Add(OpenMainMenuWindowCommand.Subscribe([this] {
    // Open is called before the other window's Close. Nothing filters repeats: the command calls
    // Open again even when the main menu is already showing.
    _menuWindowViewModel->Open();
    _weaponsUpgradeWindowViewModel->Close();
    _soundFactory->CreateSoundByName(SoundName::ButtonClick_1, 1.0f);
  }));
  _subscriptions.Add(OpenWeaponsUpgradeWindowCommand.Subscribe([this] {
    _weaponsUpgradeWindowViewModel->Open();
    _menuWindowViewModel->Close();
    _soundFactory->CreateSoundByName(SoundName::ButtonClick_1, 1.0f);
  }));
  _subscriptions.Add(OpenSettingsWindowCommand.Subscribe([this] {
    _settingsWindowViewModel->Open();
    _soundFactory->CreateSoundByName(SoundName::ButtonClick_1, 1.0f);
  }));
  // Also adds the view's own subscriptions to the two commands that recolour buttons, after the
  // handlers above.
  _view->Init();
}

void MenuOverlayWindowViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<MenuOverlayWindowViewModel>(
      "MenuOverlayWindowViewModel", [](MenuOverlayWindowViewModel& c, const engine::io::Reader& r) {
        r.Need("_view", c._view);
        ReadRefList(r, "_moneyViewModelList", c._moneyViewModelList);
      });
}

}  // namespace game
