#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/rx/reactive_property.h"
#include "game/data/types/weapon_stat_type.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class WeaponStatView;
struct AllWeaponsConfig;

// One stat row of the weapon shop: the selected weapon's value at its level and the next, against the
// configured maximum. The shop writes the values on every refresh, then calls Init.
class WeaponStatViewModel final : public engine::Component, public engine::di::Injectable, public IInitable {
 public:
  WeaponStatType StatsType = WeaponStatType::Damage;
  engine::rx::ReactiveProperty<int> CurrentValue{0};
  engine::rx::ReactiveProperty<int> NextValue{0};
  // The display value that fills the bar.
  engine::rx::ReactiveProperty<float> MaxValue{0.0f};
  engine::rx::ReactiveProperty<bool> IsMaxUpgrade{false};

  void Inject(engine::di::Resolver& resolver) override;
  // Takes the bar's maximum; binds the view the first time only, so a row keeps one set of bindings.
  void Init() override;

  // "WeaponStatViewModel": {"_view": "path", "StatsType": "Damage"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<WeaponStatView> _view;
  const AllWeaponsConfig* _allWeaponsConfig = nullptr;
  bool _viewBound = false;
};

}  // namespace game
