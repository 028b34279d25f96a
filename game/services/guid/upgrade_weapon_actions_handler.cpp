/*
 * Lets the upgrade guide's authored events open the weapon shop, by running the menu overlay's own
 * command for it.
 */
#include "game/services/guid/upgrade_weapon_actions_handler.h"

#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/services/guid/guids.h"
#include "game/ui/menu_overlay_window_view_model.h"

namespace game {

void UpgradeWeaponActionsHandler::Inject(engine::di::Resolver& resolver) {
  _menuOverlayWindowViewModel = &resolver.Resolve<MenuOverlayWindowViewModel>();
}

// The group is unused, but authored events pass it to every operation. Nothing happens when the
// overlay is gone.
void UpgradeWeaponActionsHandler::OpenWeaponsWindow(GuidElements&) {
  if (MenuOverlayWindowViewModel* overlay = _menuOverlayWindowViewModel.Get())
    overlay->OpenWeaponsUpgradeWindowCommand.Execute();
}

void UpgradeWeaponActionsHandler::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<UpgradeWeaponActionsHandler>("UpgradeWeaponActionsHandler");
  // Scene data refers to the operation by this string.
  registry.RegisterOperation("UpgradeWeaponActionsHandler", "OpenWeaponsWindow",
                             &UpgradeWeaponActionsHandler::OpenWeaponsWindow);
}

}  // namespace game
