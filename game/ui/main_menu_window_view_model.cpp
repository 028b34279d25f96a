/*
 * Turns the saved level into the displayed one, and the start command into a state switch, a click
 * sound and a closed window. Inject has to run before Init, which uses the save feature at once.
 * The view is initialised last, when the level and the command are already connected.
 */
#include "game/ui/main_menu_window_view_model.h"

#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/composition/game_state_feature.h"
#include "game/services/save_feature.h"
#include "game/services/sound_factory.h"
#include "game/tools/saturating.h"
#include "game/ui/main_menu_window_view.h"

namespace game {

void MainMenuWindowViewModel::Inject(engine::di::Resolver& resolver) {
  _gameStateFeature = &resolver.Resolve<GameStateFeature>();
  _saveFeature = &resolver.Resolve<SaveFeature>();
  _soundFactory = &resolver.Resolve<SoundFactory>();
}

void MainMenuWindowViewModel::Init() {
  _subscriptions.Dispose();
  // A saved 0 shows as 1 and a saved 4 as 5. A plain + 1 would overflow at the largest int.
  _subscriptions.Add(_saveFeature->GetLevelSaveData().CurrentLevel.Subscribe(
      [this](int currentLevel) { Level.SetValue(SaturatingAdd(currentLevel, 1)); }));
  _subscriptions.Add(StartLevelCommand.Subscribe([this] {
    // The state switch comes first, so whatever it does synchronously happens before Close.
    _gameStateFeature->SwitchGameState(GameState::StartLevel);
    _soundFactory->CreateSoundByName(SoundName::ButtonClick_1, 1.0f);
    Close();
  }));
  _view->Init();
}

void MainMenuWindowViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<MainMenuWindowViewModel>(
      "MainMenuWindowViewModel",
      [](MainMenuWindowViewModel& c, const engine::io::Reader& r) { r.Need("_view", c._view); });
}

}  // namespace game
