/*
 * Shows the load progress as a slider position and a percentage text. Init subscribes to the view
 * model's progress, and each value delivered sets both widgets in one callback, so they change
 * together. The references that the Register callback reads have to be in place before Init uses
 * them.
 */
#include "game/ui/loading_window_view.h"

#include <charconv>

#include "engine/io/component_registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ui/loading_window_view_model.h"

namespace game {

std::string FormatLoadingPercent(float progress) {
  // The shortest form of a float is at most about 15 characters, so 32 are enough. No terminating
  // null is written, hence the string built from the two pointers below.
  char digits[32];
  // Shortest text that reads back as the same float, as a float prints by default.
  const auto end = std::to_chars(digits, digits + sizeof digits, progress * 100.0f).ptr;
  std::string text(digits, end);
  text += '%';
  return text;
}

void LoadingWindowView::Init() {
  // Without this a second Init would set the widgets twice for each value.
  _bindings.Dispose();
  _bindings.Add(_viewModel->ProgressPersents.Subscribe([this](float progress) {
    _progressSlider->SetValue(progress);
    _progressPersentsText->SetText(FormatLoadingPercent(progress));
  }));
}

void LoadingWindowView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<LoadingWindowView>("LoadingWindowView",
                                       [](LoadingWindowView& c, const engine::io::Reader& r) {
                                         r.Need("_viewModel", c._viewModel);
                                         r.Need("_progressSlider", c._progressSlider);
                                         r.Need("_progressPersentsText", c._progressPersentsText);
                                       });
}

}  // namespace game
