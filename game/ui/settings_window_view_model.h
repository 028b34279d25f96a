#pragma once
#include "engine/core/ref.h"
#include "game/ui/window_base_view_model.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class SettingsWindowView;
class SaveFeature;
class SettingsFeature;
class SoundFactory;

// The settings window: effect and music volume sliders over the saved volumes. A drag changes the live
// record at once; closing the window is what stores it.
class SettingsWindowViewModel final : public WindowBaseViewModel {
 public:
  // Mirrors of the saved volumes.
  engine::rx::ReactiveProperty<float> SfxVolume{0.0f};
  engine::rx::ReactiveProperty<float> MusicVolume{0.0f};
  engine::rx::ReactiveCommand<> CloseWindowCommand;
  engine::rx::ReactiveCommand<float> ChangeSfxSoundCommand;
  engine::rx::ReactiveCommand<float> ChangeMusicSoundCommand;

  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<SettingsWindowView> _view;
  engine::Ref<SaveFeature> _saveFeature;
  SettingsFeature* _settingsFeature = nullptr;
  SoundFactory* _soundFactory = nullptr;
};

}  // namespace game
