#pragma once
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/di/lifetime_scope.h"
#include "engine/ui/canvas.h"
#include "game/data/configs/configs.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class SaveFeature;
class CheatsFeature;
class CameraFeature;
class GameBehavior;
class ConfigsFeature;
class GuidFeature;
class LoadingWindowViewModel;
class HudWindowViewModel;
class MenuOverlayWindowViewModel;
class MainMenuWindowViewModel;
class SettingsWindowViewModel;
class WeaponsUpgradeWindowViewModel;
class WeaponsContainerViewModel;
class LoseWindowViewModel;
class WonWindowViewModel;
class GuidWindowView;

// The root scope of the game, on the "_Root" scene: registers every service, factory, configuration asset
// and window. Its fields are authored in the scene; the configuration assets are named by asset path.
class GameLifetimeScope : public engine::di::LifetimeScope {
 public:
  engine::Ref<SaveFeature> _saveFeature;
  engine::Ref<CheatsFeature> _cheatsFeature;
  engine::Ref<CameraFeature> _cameraFeature;
  engine::Ref<GameBehavior> _gameBehavior;
  engine::Ref<ConfigsFeature> _configsFeature;
  engine::Ref<GuidFeature> _guidFeature;
  std::string _playerConfig, _cameraConfig, _layersConfig, _allWeaponsConfig, allEnemiesConfig,
      _allCharactersConfig, _weaponsUiConfig, _menuOverlayUiConfig, soundConfig;
  engine::Ref<engine::ui::Canvas> _canvasOverlay;
  engine::Ref<LoadingWindowViewModel> _loadingWindowViewModel;
  engine::Ref<HudWindowViewModel> _hudWindowViewModel;
  engine::Ref<MenuOverlayWindowViewModel> _menuOverlayWindowViewModel;
  engine::Ref<MainMenuWindowViewModel> _mainMenuWindowViewModel;
  engine::Ref<WeaponsUpgradeWindowViewModel> _weaponsUpgradeWindowViewModel;
  engine::Ref<WeaponsContainerViewModel> _weaponsContainerViewModel;
  engine::Ref<LoseWindowViewModel> _loseWindowViewModel;
  engine::Ref<WonWindowViewModel> _wonWindowViewModel;
  engine::Ref<SettingsWindowViewModel> _settingsWindowViewModel;
  engine::Ref<GuidWindowView> _guidWindowView;
  engine::Ref<engine::Transform> _soundSpawnContainer;

  // Loaded by Configure; held for the life of the scope.
  const Configs& configs() const { return configs_; }

  // "GameLifetimeScope": every field above; the scene, the object and the field name a missing one.
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  void Configure(engine::di::Builder& builder) override;

 private:
  void LoadConfigAssets();
  void RegisterInstances(engine::di::Builder& builder);
  void RegisterConfigs(engine::di::Builder& builder);
  void RegisterFeatures(engine::di::Builder& builder);
  void RegisterFactories(engine::di::Builder& builder);
  void RegisterViewModels(engine::di::Builder& builder);

  Configs configs_;
  std::unique_ptr<class UiModel> uiModel_;
};

}  // namespace game
