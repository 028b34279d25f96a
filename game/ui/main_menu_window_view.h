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

class MainMenuWindowViewModel;

// Writes no text itself: the level number goes into the "VALUE" parameter of an authored localised text.
class MainMenuWindowView final : public engine::Component, public IInitable {
 public:
  void Init() override;

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<MainMenuWindowViewModel> _viewModel;
  // The localised level text whose parameters the view sets.
  engine::Ref<engine::ui::Text> _levelPM;
  engine::Ref<engine::ui::Button> _startLevelButton;
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game
