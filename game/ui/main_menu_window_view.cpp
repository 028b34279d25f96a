/*
 * Connects the main menu's widgets with the view model in both directions: a click executes the
 * start command, and each level number goes into the localised text. The view makes no decision
 * itself, and the number arrives ready for display.
 */
#include "game/ui/main_menu_window_view.h"

#include <string>

#include "engine/io/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/localize_params_name.h"
#include "game/ui/main_menu_window_view_model.h"

namespace game {

void MainMenuWindowView::Init() {
  // Otherwise a second Init would make one click start the level twice.
  _bindings.Dispose();
  _bindings.Add(_startLevelButton->onClick.Subscribe([this] { _viewModel->StartLevelCommand.Execute(); }));
  _bindings.Add(_viewModel->Level.Subscribe([this](int level) {
    // Only the parameter is replaced: level 5 goes in as "5", and the words around it stay
    // authored.
    _levelPM->SetParameter(ParamName(LocalizeParamsName::VALUE), std::to_string(level));
  }));
}

void MainMenuWindowView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<MainMenuWindowView>("MainMenuWindowView",
                                        [](MainMenuWindowView& c, const engine::io::Reader& r) {
                                          r.Need("_viewModel", c._viewModel);
                                          r.Need("_levelPM", c._levelPM);
                                          r.Need("_startLevelButton", c._startLevelButton);
                                        });
}

}  // namespace game
