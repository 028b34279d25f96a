#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/subscription.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game {

class MoneyViewModel;

// The amount as plain decimal digits next to the money's icon.
class MoneyView final : public engine::Component, public IInitable {
 public:
  // The icon's rectangle, for whoever wants to fly coins to it.
  engine::Ref<engine::ui::RectTransform> IconRT;

  void Init() override;

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<MoneyViewModel> _viewModel;
  engine::Ref<engine::ui::Text> _amountText;
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game
