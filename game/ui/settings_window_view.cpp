/*
 * Ties the sliders and the close button to the view-model in both directions. User input goes out
 * as commands, and the volumes the view-model mirrors come back to position the sliders, so a
 * volume changed elsewhere moves them too.
 */
#include "game/ui/settings_window_view.h"

#include "engine/io/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/ui/settings_window_view_model.h"

namespace game {

void SettingsWindowView::Init() {
  // Drops the bindings of an earlier Init; otherwise a second one would send each drag and each
  // close click twice.
  _bindings.Dispose();
  _bindings.Add(_sfxSlider->onValueChanged.Subscribe(
      [this](float v) { _viewModel->ChangeSfxSoundCommand.Execute(v); }));
  _bindings.Add(_musicSlider->onValueChanged.Subscribe(
      [this](float v) { _viewModel->ChangeMusicSoundCommand.Execute(v); }));
  _bindings.Add(_closeButton->onClick.Subscribe([this] { _viewModel->CloseWindowCommand.Execute(); }));
  _bindings.Add(_viewModel->SfxVolume.Subscribe([this](float v) { _sfxSlider->SetValue(v); }));
  _bindings.Add(_viewModel->MusicVolume.Subscribe([this](float v) { _musicSlider->SetValue(v); }));
}

void SettingsWindowView::Register(engine::io::ComponentRegistry& registry) {
  // The string is the component's name in authored data and the keys are its fields there, so
  // renaming either one means changing the scenes as well.
  registry.Register<SettingsWindowView>("SettingsWindowView",
                                        [](SettingsWindowView& c, const engine::io::Reader& r) {
                                          r.Need("_viewModel", c._viewModel);
                                          r.Need("_closeButton", c._closeButton);
                                          r.Need("_sfxSlider", c._sfxSlider);
                                          r.Need("_musicSlider", c._musicSlider);
                                        });
}

}  // namespace game
