/*
 * Links the settings window to the saved volumes. Slider commands go to SettingsFeature, and
 * changes of the saved record return through the two mirror properties to the view. The record is
 * thus the one source of the values shown.
 */
#include "game/ui/settings_window_view_model.h"

#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/services/save_feature.h"
#include "game/services/settings_feature.h"
#include "game/services/sound_factory.h"
#include "game/ui/settings_window_view.h"

namespace game {

void SettingsWindowViewModel::Inject(engine::di::Resolver& resolver) {
  _saveFeature = &resolver.Resolve<SaveFeature>();
  _settingsFeature = &resolver.Resolve<SettingsFeature>();
  _soundFactory = &resolver.Resolve<SoundFactory>();
}

void SettingsWindowViewModel::Init() {
  _subscriptions.Dispose();
  // Filled before the view is bound at the end of Init, so the sliders start from the saved
  // volumes and not from the mirrors' initial 0.
  SfxVolume.SetValue(_saveFeature->GetSFXVolume().Value());
  MusicVolume.SetValue(_saveFeature->GetMusicVolume().Value());
  _subscriptions.Add(_saveFeature->GetSFXVolume().Subscribe([this](float v) { SfxVolume.SetValue(v); }));
  _subscriptions.Add(_saveFeature->GetMusicVolume().Subscribe([this](float v) { MusicVolume.SetValue(v); }));
  _subscriptions.Add(CloseWindowCommand.Subscribe([this] {
    // Stored before Close(), so the save does not depend on what closing sets off.
    _saveFeature->SaveGame();
    _soundFactory->CreateSoundByName(SoundName::ButtonClick_1, 1.0f);
    Close();
  }));
  _subscriptions.Add(
      ChangeSfxSoundCommand.Subscribe([this](float v) { _settingsFeature->ChangeSfxSoundVolume(v); }));
  _subscriptions.Add(
      ChangeMusicSoundCommand.Subscribe([this](float v) { _settingsFeature->ChangeMusicSoundVolume(v); }));
  // Last, when the mirrors hold values and the commands have their handlers.
  _view->Init();
}

void SettingsWindowViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<SettingsWindowViewModel>(
      "SettingsWindowViewModel",
      [](SettingsWindowViewModel& c, const engine::io::Reader& r) { r.Need("_view", c._view); });
}

}  // namespace game
