#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/subscription.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::ui {
class Button;
class Slider;
}  // namespace engine::ui

namespace game {

class SettingsWindowViewModel;

// The sliders' authored range is the range of the saved volumes. Moving a slider to a value it already
// has raises nothing, which is what ends the slider → record → slider loop.
class SettingsWindowView final : public engine::Component, public IInitable {
 public:
  void Init() override;

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<SettingsWindowViewModel> _viewModel;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::ui::Slider> _sfxSlider;
  engine::Ref<engine::ui::Slider> _musicSlider;
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game
