#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::ui {
class Button;
}

namespace game {

// What the buy guide reaches in a popup: its buy button, set by the popup's view at Init.
class WeaponAlertViewPublic final : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> BuyButton;

  // "WeaponAlertViewPublic": {} (nothing is authored)
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game
