#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/rx/reactive_command.h"
#include "engine/rx/reactive_property.h"
#include "engine/rx/subscription.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class WeaponAlertView;
class WeaponAlertViewPublic;
class GuidFeature;

// The buy popup: the gold price and a buy button usable when the row could pay as the popup opened. Its
// buy and close buttons destroy it (at the end of the frame). The root component of the popup template.
class WeaponAlertViewModel final : public engine::Component, public engine::di::Injectable, public IInitable {
 public:
  engine::Ref<WeaponAlertViewPublic> ViewPublic;
  engine::rx::ReactiveProperty<int> AmountToBuy{0};
  engine::rx::ReactiveProperty<bool> HaveGoldToBuy{false};
  engine::rx::ReactiveCommand<> CloseCommand;
  engine::rx::ReactiveCommand<> BuyCommand;
  // Switches every close button on or off (the buy guide).
  engine::rx::ReactiveCommand<bool> SetInteractableCloseWindowButtonsCommand;
  // What buying does; set by the row that opened the popup.
  std::function<void()> BuyEvent;

  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;

  // "WeaponAlertViewModel": {"ViewPublic": "path", "_view": "path"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<WeaponAlertView> _view;
  engine::Ref<GuidFeature> _guidFeature;
  engine::rx::CompositeSubscription _subscriptions;
};

}  // namespace game
