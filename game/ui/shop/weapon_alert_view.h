#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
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

class WeaponAlertViewModel;
class WeaponAlertViewPublic;
struct WeaponsUiConfig;

// The popup's widgets: the price, in the warning colour with the buy button off when the gold is short,
// and any number of close buttons.
class WeaponAlertView final : public engine::Component, public engine::di::Injectable, public IInitable {
 public:
  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<WeaponAlertViewModel> _viewModel;
  engine::Ref<WeaponAlertViewPublic> _weaponAlertViewPublic;
  engine::Ref<engine::ui::Button> _buyButton;
  std::vector<engine::Ref<engine::ui::Button>> _closeButtons;
  engine::Ref<engine::ui::Text> _moneyAmountText;
  const WeaponsUiConfig* _weaponsUiConfig = nullptr;
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game
