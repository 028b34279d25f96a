/*
 * Passes Init on to the view, which binds itself to the progress, and resets that progress when
 * the window opens.
 */
#include "game/ui/loading_window_view_model.h"

#include "engine/io/component_registry.h"
#include "game/ui/loading_window_view.h"

namespace game {

void LoadingWindowViewModel::Init() { View->Init(); }

void LoadingWindowViewModel::Open() {
  WindowBaseViewModel::Open();
  // Once the view is bound, the reset reaches the bar and the text, which then reads "0%".
  ProgressPersents.SetValue(0.0f);
}

void LoadingWindowViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<LoadingWindowViewModel>(
      "LoadingWindowViewModel",
      [](LoadingWindowViewModel& c, const engine::io::Reader& r) { r.Need("View", c.View); });
}

}  // namespace game
