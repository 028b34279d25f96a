#include "engine/ui/scroll_rect.h"

#include "engine/core/object.h"
#include "engine/io/component_registry.h"

namespace engine::ui {

RectTransform* ScrollRect::View() {
  if (RectTransform* v = viewport.Get()) return v;
  return &RectOf(object());
}

namespace {

// How far a content span [c0, c1] must move to cover the viewport span [v0, v1] without a gap.
float Correction(float c0, float c1, float v0, float v1) {
  if (c1 - c0 <= v1 - v0) return v0 - c0;  // fits: pinned to the start
  if (c0 > v0) return v0 - c0;
  if (c1 < v1) return v1 - c1;
  return 0;
}

}  // namespace

void ScrollRect::Clamp() {
  RectTransform* c = content.Get();
  if (!c) return;
  const Rect cr = c->ComputeScreenRect();
  const Rect vr = View()->ComputeScreenRect();
  glm::vec2 fix{0.0f};
  if (horizontal) fix.x = Correction(cr.min.x, cr.max.x, vr.min.x, vr.max.x);
  if (vertical) fix.y = Correction(cr.min.y, cr.max.y, vr.min.y, vr.max.y);
  if (fix == glm::vec2(0.0f)) return;
  const float scale = c->ComputeScale();
  if (scale > 0) c->anchoredPosition += fix / scale;
}

void ScrollRect::MoveBy(glm::vec2 screenDelta) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (!horizontal) screenDelta.x = 0;
  if (!vertical) screenDelta.y = 0;
  const float scale = c->ComputeScale();
  if (scale > 0) c->anchoredPosition += screenDelta / scale;
  Clamp();
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {}

void ScrollRect::OnDrag(const PointerEvent& e) { MoveBy(e.delta); }

void ScrollRect::OnScroll(const PointerEvent& e) {
  // Wheel up shows what lies above: the content moves down. A horizontal-only view scrolls sideways.
  RectTransform* c = content.Get();
  if (!c) return;
  const float step = e.scroll * scrollSensitivity * c->ComputeScale();
  MoveBy(vertical ? glm::vec2(0, step) : glm::vec2(step, 0));
}

void ScrollRect::Register(io::ComponentRegistry& registry) {
  registry.Register<ScrollRect>("ScrollRect", [](ScrollRect& c, const io::Reader& r) {
    r.Get("content", c.content);
    r.Get("viewport", c.viewport);
    r.Get("horizontal", c.horizontal);
    r.Get("vertical", c.vertical);
    r.Get("scrollSensitivity", c.scrollSensitivity);
  });
}

}  // namespace engine::ui
