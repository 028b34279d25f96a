/*
 * Turns clicks on the two buttons into commands on the view-model, which decides what they do.
 */
#include "game/ui/level_end/lose_window_view.h"

#include "engine/io/component_registry.h"
#include "engine/ui/button.h"
#include "game/ui/level_end/lose_window_view_model.h"

namespace game {

void LoseWindowView::Init() {
  // Without this, a repeated Init would run the command twice for one click.
  _bindings.Dispose();
  LoseWindowViewModel& vm = *_viewModel;
  // The handlers hold the view-model by reference, so it has to outlive these bindings.
  _bindings.Add(_revievButton->onClick.Subscribe([&vm] { vm.ReviveCommand.Execute(); }));
  _bindings.Add(_noThanksButton->onClick.Subscribe([&vm] { vm.NoThanksCommand.Execute(); }));
}

void LoseWindowView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<LoseWindowView>("LoseWindowView", [](LoseWindowView& c, const engine::io::Reader& r) {
    r.Need("_viewModel", c._viewModel);
    r.Need("_revievButton", c._revievButton);
    r.Need("_noThanksButton", c._noThanksButton);
  });
}

}  // namespace game
