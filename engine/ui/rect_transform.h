#pragma once
#include <cstddef>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::ui {

class Graphic;
class CanvasGroup;
class Selectable;
class RectMask;
class Canvas;

// The UI components that sit next to a RectTransform, found once per change of the object's components
// so the per-frame layout walk does no lookups.
struct UiParts {
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  Selectable* selectable = nullptr;
  RectMask* mask = nullptr;
  Canvas* canvas = nullptr;
};

// Where a UI element sits inside its parent's rectangle. Units are canvas units (reference pixels); the
// canvas scales them to the screen. Anchors and pivot are fractions of the parent with (0, 0) at the
// top-left: equal anchors pin a point, different anchors stretch with the parent. The object's local
// scale scales the rectangle about its pivot; local position and rotation play no part in UI layout.
class RectTransform final : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};  // pivot's offset from the anchor point (from the anchors' centre)
  glm::vec2 sizeDelta{100.0f};       // size beyond the anchors' span: the size itself when anchors meet

  // Pins the element at one anchor point with a fixed size.
  void SetAnchor(glm::vec2 anchor, glm::vec2 pivotAt, glm::vec2 position, glm::vec2 size);
  // Stretches over the parent with margins (left/top in `minOffset`, right/bottom in `maxOffset`).
  void SetStretch(glm::vec2 minOffset = glm::vec2(0.0f), glm::vec2 maxOffset = glm::vec2(0.0f));

  // The rectangle given the parent's rectangle and the canvas scale.
  Rect Place(const Rect& parent, float scale) const;

  // Screen rectangle and canvas scale from the last layout of its canvas.
  const Rect& rect() const { return rect_; }
  float scale() const { return scale_; }
  // Computes the rectangle now through the parents up to the canvas, for queries made between layouts.
  Rect ComputeScreenRect() const;
  // The scale of the canvas above, computed now.
  float ComputeScale() const;

  const UiParts& parts();

  static void Register(io::ComponentRegistry& registry);

 private:
  friend class Canvas;
  void Resolve();
  Rect rect_;
  float scale_ = 1;
  UiParts parts_;
  size_t partsFrom_ = static_cast<size_t>(-1);  // component count the parts were found for
};

// The RectTransform of an object, added when it has none.
RectTransform& RectOf(Object& object);

}  // namespace engine::ui
