/*
 * Hands the scene loader's registry to the static Register of each interface component, so that
 * authored scenes and templates can name them. The function keeps no state and reads nothing back.
 * The knowledge of a component's fields stays in its own class: the settings and weapon
 * components, for instance, pass the registry a type name and, where something is authored, a
 * function that reads the references. What runs later, at load time, is that function, once the
 * component has been asked for by name.
 */
#include "game/ui/register_ui_components.h"

#include "engine/io/component_registry.h"
#include "game/ui/guid_window_view.h"
#include "game/ui/hud/crosshair_view.h"
#include "game/ui/hud/crosshair_view_model.h"
#include "game/ui/hud/go_to_aim_area_img.h"
#include "game/ui/hud/hud_window_view.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/level_end/lose_window_view.h"
#include "game/ui/level_end/lose_window_view_model.h"
#include "game/ui/level_end/won_window_view.h"
#include "game/ui/level_end/won_window_view_model.h"
#include "game/ui/loading_window_view.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "game/ui/money_view.h"
#include "game/ui/money_view_model.h"
#include "game/ui/overhead/character_damage_view.h"
#include "game/ui/overhead/character_damage_view_model.h"
#include "game/ui/overhead/character_hp_bar_view.h"
#include "game/ui/overhead/character_hp_bar_view_model.h"
#include "game/ui/overhead/character_view.h"
#include "game/ui/overhead/character_view_model.h"
#include "game/ui/overhead/screen_marker.h"
#include "game/ui/settings_window_view.h"
#include "game/ui/settings_window_view_model.h"
#include "game/ui/shop/weapon_alert_view.h"
#include "game/ui/shop/weapon_alert_view_model.h"
#include "game/ui/shop/weapon_alert_view_public.h"
#include "game/ui/shop/weapon_item_view.h"
#include "game/ui/shop/weapon_item_view_model.h"
#include "game/ui/shop/weapon_stat_view.h"
#include "game/ui/shop/weapon_stat_view_model.h"
#include "game/ui/shop/weapons_container_view.h"
#include "game/ui/shop/weapons_container_view_model.h"
#include "game/ui/shop/weapons_upgrade_window_view.h"
#include "game/ui/shop/weapons_upgrade_window_view_model.h"

namespace game {

// Call this before loading a scene or template that uses these components. A new view or
// view-model needs both its include above and a line here, since nothing in this function finds
// types by itself. The pairs are listed view-model first for reading; the settings and weapon
// registrations only store a name and a reader, so none of those depends on another having run.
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
  HudWindowViewModel::Register(registry);
  HudWindowView::Register(registry);
  GoToAimAreaImg::Register(registry);
  CrosshairViewModel::Register(registry);
  CrosshairView::Register(registry);
  CharacterHpBarViewModel::Register(registry);
  CharacterHpBarView::Register(registry);
  CharacterDamageViewModel::Register(registry);
  CharacterDamageView::Register(registry);
  CharacterViewModel::Register(registry);
  CharacterView::Register(registry);
  ScreenMarker::Register(registry);
  WeaponsUpgradeWindowViewModel::Register(registry);
  WeaponsUpgradeWindowView::Register(registry);
  WeaponStatViewModel::Register(registry);
  WeaponStatView::Register(registry);
  WeaponsContainerViewModel::Register(registry);
  WeaponsContainerView::Register(registry);
  WeaponItemViewModel::Register(registry);
  WeaponItemView::Register(registry);
  WeaponAlertViewModel::Register(registry);
  WeaponAlertView::Register(registry);
  // A third component beside the popup's view-model and view: the view refers to it by path, so it
  // needs its own registration although it has no authored fields.
  WeaponAlertViewPublic::Register(registry);
  WonWindowViewModel::Register(registry);
  WonWindowView::Register(registry);
  LoseWindowViewModel::Register(registry);
  LoseWindowView::Register(registry);
  GuidWindowView::Register(registry);
}

}  // namespace game
