#pragma once
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"

namespace game {

// Holds the root scene's overlay canvas; the root scope registers it as an instance.
class UiModel {
 public:
  explicit UiModel(engine::ui::Canvas& canvasOverlay) : _canvasOverlay(&canvasOverlay) {}

  // Null once the canvas is gone (the root scene outlives every reader).
  engine::ui::Canvas* CanvasOverlay() const { return _canvasOverlay.Get(); }

 private:
  engine::Ref<engine::ui::Canvas> _canvasOverlay;
};

}  // namespace game
