/*
 * Turns configured template paths into live shop objects: build the template, inject its whole
 * tree, then find the wanted component on the root. Rows are returned for the caller to finish,
 * while popups are initialised here.
 */
#include "game/ui/ui_factory.h"

#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "game/data/configs/weapons_ui_config.h"
#include "game/tools/templates.h"
#include "game/ui/shop/weapon_alert_view_model.h"
#include "game/ui/shop/weapon_item_view_model.h"
#include "game/ui/shop/weapons_upgrade_window_view_model.h"

namespace game {

void UiFactory::Inject(engine::di::Resolver& resolver) {
  _weaponsUiConfig = &resolver.Resolve<WeaponsUiConfig>();
  _sceneLoader = &resolver.Resolve<engine::io::SceneLoader>();
  _weaponsUpgradeWindowViewModel = &resolver.Resolve<WeaponsUpgradeWindowViewModel>();
}

engine::Object* UiFactory::InstantiateWithInjection(const std::string& templatePath,
                                                    engine::Transform& parent) {
  engine::Object* root = InstantiateTemplate(*_sceneLoader, templatePath, &parent, "UiFactory").root;
  // Injection comes before anyone can call Init on the new components, so they may rely on their
  // services there.
  if (root) InjectTree(_objectResolver, *root);
  return root;
}

// Passes a failed build on as null, and treats a root without a T as a failure too.
template <class T>
T* UiFactory::CreateFrom(const std::string& templatePath, engine::Transform& parent) {
  engine::Object* root = InstantiateWithInjection(templatePath, parent);
  if (!root) return nullptr;
  if (T* made = root->GetComponent<T>()) return made;
  engine::log::Error("UiFactory: '{}' has no {} at its root", templatePath,
                     engine::io::detail::TypeName(typeid(T)));
  // Otherwise the useless object would stay in the scene under the parent.
  engine::Destroy(*root);
  return nullptr;
}

WeaponItemViewModel* UiFactory::CreateWeaponItemViewModel(engine::Transform& parent) {
  return CreateFrom<WeaponItemViewModel>(_weaponsUiConfig->WeaponItemViewModelTemplate, parent);
}

WeaponAlertViewModel* UiFactory::CreateWeaponAlertViewModel() {
  // The reference is checked because the popup is parented to the shop's own transform.
  WeaponsUpgradeWindowViewModel* shop = _weaponsUpgradeWindowViewModel.Get();
  if (!shop) {
    engine::log::Error("UiFactory: no weapon shop to open a buy popup in");
    return nullptr;
  }
  WeaponAlertViewModel* popup =
      CreateFrom<WeaponAlertViewModel>(_weaponsUiConfig->WeaponAlertViewModelTemplate, shop->transform());
  if (!popup) return nullptr;
  // Recorded before Init, so code run by Init can already find the popup here.
  SpawnedWeaponAlertViewModel = popup;
  popup->Init();
  return popup;
}

}  // namespace game
