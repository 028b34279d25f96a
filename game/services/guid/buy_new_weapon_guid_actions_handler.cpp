/*
 * Carries out the buy guide's special actions, which the guide's authored events call by operation
 * name with the group being played. The two circle steps write the anchor into that group's
 * settings, which the guide service reads a frame later when it shows the circle. They also switch
 * off the controls that would lead the player elsewhere, and the last operation switches them on
 * again.
 */
#include "game/services/guid/buy_new_weapon_guid_actions_handler.h"

#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "engine/ui/button.h"
#include "game/data/configs/weapon_config.h"
#include "game/services/guid/guids.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "game/ui/shop/weapon_alert_view_model.h"
#include "game/ui/shop/weapon_alert_view_public.h"
#include "game/ui/shop/weapon_item_view_model.h"
#include "game/ui/shop/weapons_container_view_model.h"
#include "game/ui/ui_factory.h"

namespace game {

void BuyNewWeaponGuidActionsHandler::Inject(engine::di::Resolver& resolver) {
  _menuOverlayWindowViewModel = &resolver.Resolve<MenuOverlayWindowViewModel>();
  _weaponsContainerViewModel = &resolver.Resolve<WeaponsContainerViewModel>();
  _uiFactory = &resolver.Resolve<UiFactory>();
}

// The anchor is chosen by position (index 1) and the rows to switch off by config name, so the two
// agree only while the MP5 is second in the list.
void BuyNewWeaponGuidActionsHandler::SetBuyWeaponMp5Circle(GuidElements& group) {
  WeaponsContainerViewModel* list = _weaponsContainerViewModel.Get();
  // Without the row to point at, switching the others off would leave no row to press.
  WeaponItemViewModel* second = list && list->SpawnedWeaponItemViewModels.size() > 1
                                    ? list->SpawnedWeaponItemViewModels[1].Get()
                                    : nullptr;
  // Leaves before anything is opened or switched, so a missing row has no half-done effect.
  if (!second) return;
  if (MenuOverlayWindowViewModel* overlay = _menuOverlayWindowViewModel.Get())
    overlay->OpenWeaponsUpgradeWindowCommand.Execute();
  // Written into the group itself, so the anchor stays set after this call and the guide service
  // can go on following it.
  group.CircleSettings.LockToUiElement = &second->transform();
  const auto& rows = list->SpawnedWeaponItemViewModels;
  // Rows that are gone or have no config are passed over and keep their state.
  for (const engine::Ref<WeaponItemViewModel>& row : rows)
    if (row && row->WeaponConfig && row->WeaponConfig->Name != WeaponName::MP5)
      row->SetInteractableButton.Execute(false);
}

// With the popup there but its view or button gone, the anchor stays as it was and the close
// buttons are still switched off.
void BuyNewWeaponGuidActionsHandler::SetBuyWeaponButton5Circle(GuidElements& group) {
  WeaponAlertViewModel* popup = _uiFactory->SpawnedWeaponAlertViewModel.Get();
  if (!popup) return;
  if (WeaponAlertViewPublic* view = popup->ViewPublic.Get())
    if (engine::ui::Button* buy = view->BuyButton.Get())
      group.CircleSettings.LockToUiElement = &buy->transform();
  popup->SetInteractableCloseWindowButtonsCommand.Execute(false);
}

// The rows and the popup are handled separately, so a missing one does not keep the other switched
// off.
void BuyNewWeaponGuidActionsHandler::SetInteractablesWeaponsButtonsToTrue(GuidElements&) {
  if (WeaponsContainerViewModel* list = _weaponsContainerViewModel.Get())
    for (const engine::Ref<WeaponItemViewModel>& row : list->SpawnedWeaponItemViewModels)
      if (row) row->SetInteractableButton.Execute(true);
  if (WeaponAlertViewModel* popup = _uiFactory->SpawnedWeaponAlertViewModel.Get())
    popup->SetInteractableCloseWindowButtonsCommand.Execute(true);
}

void BuyNewWeaponGuidActionsHandler::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<BuyNewWeaponGuidActionsHandler>("BuyNewWeaponGuidActionsHandler");
  // Authored events find these methods by the strings given here, so renaming one means changing
  // the scene data too.
  registry.RegisterOperation("BuyNewWeaponGuidActionsHandler", "SetBuyWeaponMp5Circle",
                             &BuyNewWeaponGuidActionsHandler::SetBuyWeaponMp5Circle);
  registry.RegisterOperation("BuyNewWeaponGuidActionsHandler", "SetBuyWeaponButton5Circle",
                             &BuyNewWeaponGuidActionsHandler::SetBuyWeaponButton5Circle);
  registry.RegisterOperation("BuyNewWeaponGuidActionsHandler", "SetInteractablesWeaponsButtonsToTrue",
                             &BuyNewWeaponGuidActionsHandler::SetInteractablesWeaponsButtonsToTrue);
}

}  // namespace game
