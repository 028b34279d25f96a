/*
 * Looks up the maximum for the row's authored stat type and binds the view once. The current and
 * next values are not set here.
 */
#include "game/ui/shop/weapon_stat_view_model.h"

#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/ui/shop/weapon_stat_view.h"

namespace game {

void WeaponStatViewModel::Inject(engine::di::Resolver& resolver) {
  _allWeaponsConfig = &resolver.Resolve<AllWeaponsConfig>();
}

void WeaponStatViewModel::Init() {
  // Refreshed on each Init, and before the view is bound, because the bar's fill is computed
  // against it.
  MaxValue.SetValue(_allWeaponsConfig->MaxStatsForCompere.GetStatForViewValue(StatsType));
  // Later calls stop here and keep the existing bindings.
  if (_viewBound) return;
  _viewBound = true;
  _view->Init();
}

void WeaponStatViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WeaponStatViewModel>("WeaponStatViewModel",
                                         [](WeaponStatViewModel& c, const engine::io::Reader& r) {
                                           r.Need("_view", c._view);
                                           r.Need("StatsType", c.StatsType);
                                         });
}

}  // namespace game
