/*
 * Declares the view that shows a won level's rewards and reports its two buttons. It reads amounts
 * from the view-model and hands clicks back to it.
 */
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
class Text;
}  // namespace engine::ui

namespace game {

class WonWindowViewModel;

// The reward amounts (always the single ones) and the two buttons.
class WonWindowView final : public engine::Component, public IInitable {
 public:
  void Init() override;

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<WonWindowViewModel> _viewModel;
  engine::Ref<engine::ui::Text> _goldAmountRewardText;
  engine::Ref<engine::ui::Text> _cashAmountRewardText;
  engine::Ref<engine::ui::Button> _getX2RewardButton;
  engine::Ref<engine::ui::Button> _noThanksButton;
  // Owns the subscriptions of both the buttons and the amounts, so disposing it detaches the whole
  // view from the view-model.
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game
