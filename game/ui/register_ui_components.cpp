#include "game/ui/register_ui_components.h"

#include "engine/io/component_registry.h"
#include "game/ui/loading_window_view.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "game/ui/money_view.h"
#include "game/ui/money_view_model.h"
#include "game/ui/settings_window_view.h"
#include "game/ui/settings_window_view_model.h"

namespace game {

void RegisterUiComponents(engine::io::ComponentRegistry& registry) {
  LoadingWindowViewModel::Register(registry);
  LoadingWindowView::Register(registry);
  MenuOverlayWindowViewModel::Register(registry);
  MenuOverlayWindowView::Register(registry);
  MainMenuWindowViewModel::Register(registry);
  MainMenuWindowView::Register(registry);
  SettingsWindowViewModel::Register(registry);
  SettingsWindowView::Register(registry);
  MoneyViewModel::Register(registry);
  MoneyView::Register(registry);
}

}  // namespace game
