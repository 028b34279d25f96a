#include "game/ui/ui_entry_point.h"

#include "engine/di/resolver.h"
#include "game/services/sdk_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "game/ui/settings_window_view_model.h"

namespace game {

void UiEntryPoint::Inject(engine::di::Resolver& resolver) {
  _sdkFeature = &resolver.Resolve<SdkFeature>();
  _loadingWindowViewModel = &resolver.Resolve<LoadingWindowViewModel>();
  _hudWindowViewModel = &resolver.Resolve<HudWindowViewModel>();
  _mainMenuWindowViewModel = &resolver.Resolve<MainMenuWindowViewModel>();
  _menuOverlayWindowViewModel = &resolver.Resolve<MenuOverlayWindowViewModel>();
  _settingsWindowViewModel = &resolver.Resolve<SettingsWindowViewModel>();
}

void UiEntryPoint::Initialize() {
  _sdkFeature->InitDone.Add([this] { Init(); });
}

void UiEntryPoint::Init() {
  _loadingWindowViewModel->Init();
  _hudWindowViewModel->Init();
  _mainMenuWindowViewModel->Init();
  // Then the weapon shop, its item list (the rows must exist before the windows below), and the lose and
  // won windows.
  _menuOverlayWindowViewModel->Init();
  _settingsWindowViewModel->Init();
}

}  // namespace game
