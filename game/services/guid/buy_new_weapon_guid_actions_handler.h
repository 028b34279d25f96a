#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class MenuOverlayWindowViewModel;
class WeaponsContainerViewModel;
class UiFactory;
struct GuidElements;

// What the buy guide's steps call: they lead the player to the MP5's row and then to the buy button of
// the popup it opens. Each does nothing when the row or popup it needs is not there.
class BuyNewWeaponGuidActionsHandler final : public engine::Component, public engine::di::Injectable {
 public:
  void Inject(engine::di::Resolver& resolver) override;

  // Opens the shop, anchors the group's circle on the second row (the MP5's in the authored order) and
  // switches every other weapon's row off.
  void SetBuyWeaponMp5Circle(GuidElements& group);
  // Anchors the circle on the last popup's buy button and switches that popup's close buttons off.
  void SetBuyWeaponButton5Circle(GuidElements& group);
  // Switches every row and the last popup's close buttons back on.
  void SetInteractablesWeaponsButtonsToTrue(GuidElements& group);

  // "BuyNewWeaponGuidActionsHandler": {}; operations: the three above
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<MenuOverlayWindowViewModel> _menuOverlayWindowViewModel;
  engine::Ref<WeaponsContainerViewModel> _weaponsContainerViewModel;
  UiFactory* _uiFactory = nullptr;
};

}  // namespace game
