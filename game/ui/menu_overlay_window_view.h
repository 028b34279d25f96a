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
}

namespace game {

class MenuOverlayWindowViewModel;
struct MenuOverlayUiConfig;

// The navigation buttons. The main-menu and weapon-shop buttons show which of the two is open; they keep
// their authored colours until the first navigation. The settings button is never recoloured.
class MenuOverlayWindowView final : public engine::Component,
                                    public engine::di::Injectable,
                                    public IInitable {
 public:
  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;
  // Paints `button` with the selected colour and the other of the two with the unselected one.
  void SelectButton(engine::ui::Button& button);

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<MenuOverlayWindowViewModel> _viewModel;
  engine::Ref<engine::ui::Button> _openMainMenuWindowButton;
  engine::Ref<engine::ui::Button> _weaponsUpgradeWindowButton;
  engine::Ref<engine::ui::Button> _openSettingsWindowButton;
  std::vector<engine::Ref<engine::ui::Button>> _allButtons;
  const MenuOverlayUiConfig* _menuOverlayUiConfig = nullptr;
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game
