/*
 * Copies the saved amount of one money type into MoneyAmount, from where the view takes it. Inject
 * has to run before Init, which looks up the record by Type; a later change of Type therefore has
 * no effect until the next Init.
 */
#include "game/ui/money_view_model.h"

#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/services/save_feature.h"
#include "game/ui/money_view.h"

namespace game {

void MoneyViewModel::Inject(engine::di::Resolver& resolver) {
  _saveFeature = &resolver.Resolve<SaveFeature>();
}

void MoneyViewModel::Init() {
  _subscriptions.Dispose();
  // A repaired record holds every money type; without one the counter stays at 0 rather than failing.
  if (std::shared_ptr<MoneySaveData> money = _saveFeature->GetMoneySaveData(Type)) {
    _subscriptions.Add(money->Value.Subscribe([this](int value) { MoneyAmount.SetValue(value); }));
  } else {
    engine::log::Error("Money counter '{}': the save record has no {} entry", object().name(),
                       EnumName(Type));
  }
  // Runs with or without a record, so a missing entry costs the counter its updates but not its
  // view.
  _view->Init();
}

void MoneyViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<MoneyViewModel>("MoneyViewModel", [](MoneyViewModel& c, const engine::io::Reader& r) {
    r.Need("_view", c._view);
    r.Need("Type", c.Type);
  });
}

}  // namespace game
