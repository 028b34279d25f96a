/*
 * Sends button clicks to the view-model as commands and writes the reward amounts into the texts
 * when they change. The view does no reward arithmetic of its own.
 */
#include "game/ui/level_end/won_window_view.h"

#include <string>

#include "engine/io/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/level_end/won_window_view_model.h"

namespace game {

void WonWindowView::Init() {
  // Drops the subscriptions of an earlier Init, so one click cannot execute its command twice and
  // ask for two payments.
  _bindings.Dispose();
  WonWindowViewModel& vm = *_viewModel;
  _bindings.Add(_getX2RewardButton->onClick.Subscribe([&vm] { vm.GetX2Command.Execute(); }));
  _bindings.Add(_noThanksButton->onClick.Subscribe([&vm] { vm.NoThanksCommand.Execute(); }));
  // The text follows GoldAmount, which the double reward leaves unchanged.
  _bindings.Add(
      vm.GoldAmount.Subscribe([this](int gold) { _goldAmountRewardText->SetText(std::to_string(gold)); }));
  _bindings.Add(
      vm.CashAmount.Subscribe([this](int cash) { _cashAmountRewardText->SetText(std::to_string(cash)); }));
}

void WonWindowView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WonWindowView>("WonWindowView", [](WonWindowView& c, const engine::io::Reader& r) {
    r.Need("_viewModel", c._viewModel);
    r.Need("_goldAmountRewardText", c._goldAmountRewardText);
    r.Need("_cashAmountRewardText", c._cashAmountRewardText);
    r.Need("_getX2RewardButton", c._getX2RewardButton);
    r.Need("_noThanksButton", c._noThanksButton);
  });
}

}  // namespace game
