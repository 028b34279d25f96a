#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/subscription.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class WeaponStatViewModel;

// The bar's fill for a value against its maximum; 0 when the maximum is not above 0.
float StatBarFill(int value, float maxValue);

// A stat row: the bar, the current value in a localised text's "VALUE", "+{0}" with the next level's
// value, and the max caption at the last level in place of the next value.
class WeaponStatView final : public engine::Component, public IInitable {
 public:
  void Init() override;

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<WeaponStatViewModel> _viewModel;
  engine::Ref<engine::ui::Image> _progressBarImg;
  engine::Ref<engine::ui::Text> _currentValuePM;
  engine::Ref<engine::ui::Text> _nextValue;
  engine::Ref<engine::Object> _maxText;
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game
