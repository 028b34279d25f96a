/*
 * Initialises the interface's view-models in a fixed sequence once the platform reports that it is
 * ready. Control passes through three stages: Inject stores the pointers, Initialize hooks the
 * ready event, and the event runs Init. Inject must therefore be finished before the event fires,
 * because Init uses the stored pointers without checking them.
 */
#include "game/ui/ui_entry_point.h"

#include "engine/di/resolver.h"
#include "game/services/sdk_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/level_end/lose_window_view_model.h"
#include "game/ui/level_end/won_window_view_model.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "game/ui/settings_window_view_model.h"
#include "game/ui/shop/weapons_container_view_model.h"
#include "game/ui/shop/weapons_upgrade_window_view_model.h"

namespace game {

void UiEntryPoint::Inject(engine::di::Resolver& resolver) {
  _sdkFeature = &resolver.Resolve<SdkFeature>();
  _loadingWindowViewModel = &resolver.Resolve<LoadingWindowViewModel>();
  _hudWindowViewModel = &resolver.Resolve<HudWindowViewModel>();
  _mainMenuWindowViewModel = &resolver.Resolve<MainMenuWindowViewModel>();
  _weaponsUpgradeWindowViewModel = &resolver.Resolve<WeaponsUpgradeWindowViewModel>();
  _weaponsContainerViewModel = &resolver.Resolve<WeaponsContainerViewModel>();
  _loseWindowViewModel = &resolver.Resolve<LoseWindowViewModel>();
  _wonWindowViewModel = &resolver.Resolve<WonWindowViewModel>();
  _menuOverlayWindowViewModel = &resolver.Resolve<MenuOverlayWindowViewModel>();
  _settingsWindowViewModel = &resolver.Resolve<SettingsWindowViewModel>();
}

void UiEntryPoint::Initialize() {
  // The callback captures this object, so it has to stay alive until the event has fired.
  _sdkFeature->InitDone.Add([this] { Init(); });
}

void UiEntryPoint::Init() {
  _loadingWindowViewModel->Init();
  _hudWindowViewModel->Init();
  _mainMenuWindowViewModel->Init();
  // Binds the upgrade window alone; the weapon list is a separate view-model and gets its own Init
  // next.
  _weaponsUpgradeWindowViewModel->Init();
  // The shop's rows exist before the windows below.
  _weaponsContainerViewModel->Init();
  _loseWindowViewModel->Init();
  _wonWindowViewModel->Init();
  _menuOverlayWindowViewModel->Init();
  _settingsWindowViewModel->Init();
}

}  // namespace game
