#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/rx/reactive_property.h"
#include "engine/rx/subscription.h"
#include "game/data/types/money_type.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class MoneyView;
class SaveFeature;

// One money counter: the saved amount of `Type`, kept current from start-up on, also while hidden. The
// menu overlay initialises it.
class MoneyViewModel final : public engine::Component, public engine::di::Injectable {
 public:
  MoneyType Type = MoneyType::Cash;
  engine::rx::ReactiveProperty<int> MoneyAmount{0};

  void Inject(engine::di::Resolver& resolver) override;
  void Init();

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<MoneyView> _view;
  engine::Ref<SaveFeature> _saveFeature;
  engine::rx::CompositeSubscription _subscriptions;
};

}  // namespace game
