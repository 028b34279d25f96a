#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/subscription.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace game {

class LoadingWindowViewModel;

// "{0}%" with the progress times 100 as a plain float: no fixed decimals, no rounding to a whole number
// (0.5 reads "50%", 0.3 reads "30.000002%").
std::string FormatLoadingPercent(float progress);

class LoadingWindowView final : public engine::Component, public IInitable {
 public:
  void Init() override;

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<LoadingWindowViewModel> _viewModel;
  engine::Ref<engine::ui::Slider> _progressSlider;  // spans 0 .. 1
  engine::Ref<engine::ui::Text> _progressPersentsText;
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game
