#pragma once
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
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class WeaponItemViewModel;
struct WeaponsUiConfig;

// A row's widgets: the weapon's icon, the selected background and mark, and the gold price of a weapon
// not bought yet.
class WeaponItemView final : public engine::Component, public engine::di::Injectable, public IInitable {
 public:
  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;
  void UpdateButtonView();

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<WeaponItemViewModel> _viewModel;
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::ui::Image> _bg;
  engine::Ref<engine::ui::Image> _weaponIcon;
  engine::Ref<engine::Object> _markIcon;
  engine::Ref<engine::ui::Text> _goldToBuyText;
  engine::Ref<engine::Object> _goldContainer;
  const WeaponsUiConfig* _weaponsUiConfig = nullptr;
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game
