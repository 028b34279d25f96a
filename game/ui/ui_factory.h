#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine::di {
class Resolver;
}
namespace engine::io {
class SceneLoader;
}

namespace game {

class WeaponAlertViewModel;
class WeaponItemViewModel;
class WeaponsUpgradeWindowViewModel;
struct WeaponsUiConfig;

// Creates the interface's objects from templates with injection: the weapon shop's rows and its buy
// popup.
class UiFactory {
 public:
  explicit UiFactory(engine::di::Resolver& objectResolver) : _objectResolver(objectResolver) {}

  void Inject(engine::di::Resolver& resolver);

  // The template's object as a child of `parent`, keeping the template's local placement, with every
  // component of the new objects (children and inactive ones too) injected. Null when the template cannot
  // be built (logged with the file and field).
  engine::Object* InstantiateWithInjection(const std::string& templatePath, engine::Transform& parent);

  // A shop row under `parent`, not initialised: the caller gives it its weapon and calls Init. Null when
  // the template cannot be built or has no row at its root (logged).
  WeaponItemViewModel* CreateWeaponItemViewModel(engine::Transform& parent);
  // A new buy popup under the shop window, initialised and kept as SpawnedWeaponAlertViewModel; every call
  // makes a new one. Null as above.
  WeaponAlertViewModel* CreateWeaponAlertViewModel();

  // The buy popup created last; empty before the first and once that popup is destroyed, so a guide
  // that reaches for it after it closed finds nothing instead of a dangling popup.
  engine::Ref<WeaponAlertViewModel> SpawnedWeaponAlertViewModel;

 private:
  engine::di::Resolver& _objectResolver;
  template <class T>
  T* CreateFrom(const std::string& templatePath, engine::Transform& parent);

  const WeaponsUiConfig* _weaponsUiConfig = nullptr;
  engine::io::SceneLoader* _sceneLoader = nullptr;
  // The shop window, whose object parents the buy popup.
  engine::Ref<WeaponsUpgradeWindowViewModel> _weaponsUpgradeWindowViewModel;
};

}  // namespace game
