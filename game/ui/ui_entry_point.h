#pragma once
#include "engine/di/entry_points.h"

namespace engine::di {
class Resolver;
}

namespace game {

class SdkFeature;
class LoadingWindowViewModel;
class HudWindowViewModel;
class MainMenuWindowViewModel;
class WeaponsUpgradeWindowViewModel;
class WeaponsContainerViewModel;
class LoseWindowViewModel;
class WonWindowViewModel;
class MenuOverlayWindowViewModel;
class SettingsWindowViewModel;

// Brings the interface up: when the platform is ready (after the game starter has loaded the save
// record, since it was registered first) every window is initialised once, in a fixed order.
class UiEntryPoint final : public engine::di::IInitializable {
 public:
  void Inject(engine::di::Resolver& resolver);

  // Only hooks Init to the platform's ready event.
  void Initialize() override;
  void Init();

 private:
  SdkFeature* _sdkFeature = nullptr;
  LoadingWindowViewModel* _loadingWindowViewModel = nullptr;
  HudWindowViewModel* _hudWindowViewModel = nullptr;
  MainMenuWindowViewModel* _mainMenuWindowViewModel = nullptr;
  WeaponsUpgradeWindowViewModel* _weaponsUpgradeWindowViewModel = nullptr;
  WeaponsContainerViewModel* _weaponsContainerViewModel = nullptr;
  LoseWindowViewModel* _loseWindowViewModel = nullptr;
  WonWindowViewModel* _wonWindowViewModel = nullptr;
  MenuOverlayWindowViewModel* _menuOverlayWindowViewModel = nullptr;
  SettingsWindowViewModel* _settingsWindowViewModel = nullptr;
};

}  // namespace game
