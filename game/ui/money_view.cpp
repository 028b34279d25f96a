/*
 * Writes each amount the view model delivers into a text. Init starts this and may be repeated,
 * since it ends the earlier binding first.
 */
#include "game/ui/money_view.h"

#include <string>

#include "engine/io/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/money_view_model.h"

namespace game {

void MoneyView::Init() {
  _bindings.Dispose();
  _bindings.Add(_viewModel->MoneyAmount.Subscribe(
      [this](int amount) { _amountText->SetText(std::to_string(amount)); }));
}

void MoneyView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<MoneyView>("MoneyView", [](MoneyView& c, const engine::io::Reader& r) {
    r.Need("_viewModel", c._viewModel);
    // Init doesn't use the icon, unlike the two references read with Need.
    r.Get("IconRT", c.IconRT);
    r.Need("_amountText", c._amountText);
  });
}

}  // namespace game
