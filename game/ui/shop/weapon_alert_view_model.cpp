/*
 * Runs the buy popup's two commands, close and buy. Whoever opens the popup supplies the price,
 * the affordable flag and BuyEvent; the purchase itself happens in that callback, not here.
 */
#include "game/ui/shop/weapon_alert_view_model.h"

#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/services/guid/guid_feature.h"
#include "game/ui/shop/weapon_alert_view.h"
#include "game/ui/shop/weapon_alert_view_public.h"

namespace game {

void WeaponAlertViewModel::Inject(engine::di::Resolver& resolver) {
  _guidFeature = &resolver.Resolve<GuidFeature>();
}

void WeaponAlertViewModel::Init() {
  _subscriptions.Dispose();
  // Gone at the end of the frame: the rest of the handler that closed it still runs.
  _subscriptions.Add(CloseCommand.Subscribe([this] { engine::Destroy(object()); }));
  _subscriptions.Add(BuyCommand.Subscribe([this] {
    // Looked up at each click, so a purchase still goes through when the guide feature is gone.
    if (GuidFeature* guides = _guidFeature.Get()) guides->PlayStep(GuidName::BuyNewWeapon);
    CloseCommand.Execute();
    // Runs after the close command, while the popup still exists until the frame ends. With no
    // callback set, buying just closes the popup; calling an empty std::function would throw.
    if (BuyEvent) BuyEvent();
  }));
  _view->Init();
}

void WeaponAlertViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WeaponAlertViewModel>("WeaponAlertViewModel",
                                          [](WeaponAlertViewModel& c, const engine::io::Reader& r) {
                                            r.Need("ViewPublic", c.ViewPublic);
                                            r.Need("_view", c._view);
                                          });
}

}  // namespace game
