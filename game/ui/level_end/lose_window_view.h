/*
 * Declares the view that passes the lose window's button clicks to its view-model; it keeps no
 * state beyond its references and bindings.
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
}

namespace game {

class LoseWindowViewModel;

// The revive and no-thanks buttons.
class LoseWindowView final : public engine::Component, public IInitable {
 public:
  void Init() override;

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<LoseWindowViewModel> _viewModel;
  engine::Ref<engine::ui::Button> _revievButton;
  engine::Ref<engine::ui::Button> _noThanksButton;
  // Holds the click subscriptions of the latest Init; the next Init disposes them before adding
  // new ones.
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game
