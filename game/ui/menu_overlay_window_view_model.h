#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "game/ui/window_base_view_model.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class MenuOverlayWindowView;
class MoneyViewModel;
class MainMenuWindowViewModel;
class SettingsWindowViewModel;
class WeaponsUpgradeWindowViewModel;
class SoundFactory;

// The frame of the menu between levels: the money counters and the navigation between the main menu, the
// weapon shop and the settings window.
class MenuOverlayWindowViewModel final : public WindowBaseViewModel {
 public:
  engine::rx::ReactiveCommand<> OpenMainMenuWindowCommand;
  engine::rx::ReactiveCommand<> OpenWeaponsUpgradeWindowCommand;
  engine::rx::ReactiveCommand<> OpenSettingsWindowCommand;

  void Inject(engine::di::Resolver& resolver) override;
  // Initialises the money counters first, then binds the navigation, then the view.
  void Init() override;

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<MenuOverlayWindowView> _view;
  std::vector<engine::Ref<MoneyViewModel>> _moneyViewModelList;
  MainMenuWindowViewModel* _menuWindowViewModel = nullptr;
  WeaponsUpgradeWindowViewModel* _weaponsUpgradeWindowViewModel = nullptr;
  SettingsWindowViewModel* _settingsWindowViewModel = nullptr;
  SoundFactory* _soundFactory = nullptr;
};

}  // namespace game
