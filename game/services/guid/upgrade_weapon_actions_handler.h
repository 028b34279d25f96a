#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class MenuOverlayWindowViewModel;
struct GuidElements;

// What the upgrade guide's steps call.
class UpgradeWeaponActionsHandler final : public engine::Component, public engine::di::Injectable {
 public:
  void Inject(engine::di::Resolver& resolver) override;

  // Opens the weapon shop.
  void OpenWeaponsWindow(GuidElements& group);

  // "UpgradeWeaponActionsHandler": {}; operations: OpenWeaponsWindow
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<MenuOverlayWindowViewModel> _menuOverlayWindowViewModel;
};

}  // namespace game
