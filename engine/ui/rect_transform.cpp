/*
 * Turns anchors, pivot, offset and size into a screen rectangle, and remembers which UI components
 * share the object. Place holds the formula; ComputeScreenRect applies it from the root canvas
 * down by recursing through the RectTransforms above, using current values and not those of the
 * last layout.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

void RectTransform::SetAnchor(glm::vec2 anchor, glm::vec2 pivotAt, glm::vec2 position, glm::vec2 size) {
  // With both anchors on one point the parent's span drops out of the size, so `size` is the
  // element's own in canvas units.
  anchorMin = anchorMax = anchor;
  pivot = pivotAt;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::SetStretch(glm::vec2 minOffset, glm::vec2 maxOffset) {
  anchorMin = glm::vec2(0.0f);
  anchorMax = glm::vec2(1.0f);
  pivot = glm::vec2(0.5f);
  // Offsets of 10 at the left and 30 at the right give a size 40 smaller and a shift of -10: in a
  // parent from 0 to 200, at scale 1, the element spans 10 to 170.
  sizeDelta = -(minOffset + maxOffset);
  anchoredPosition = (minOffset - maxOffset) * 0.5f;
}

Rect RectTransform::Place(const Rect& parent, float scale) const {
  const glm::vec2 span = parent.size();
  const glm::vec2 a0 = parent.min + anchorMin * span;
  const glm::vec2 a1 = parent.min + anchorMax * span;
  const glm::vec2 local = glm::vec2(transform().localScale());
  // Only offsets and sizes take the canvas scale; anchors are fractions of the parent. Parent 0 to
  // 400, anchors and pivot 0.5, offset 20, size 100, scale 2: the pivot lands at 240 and the span
  // is 140 to 340.
  const glm::vec2 size = (a1 - a0 + sizeDelta * scale) * local;
  const glm::vec2 pivotAt = a0 + (a1 - a0) * pivot + anchoredPosition * scale;
  Rect r;
  r.min = pivotAt - size * pivot;
  r.max = r.min + size;
  // a negative scale or size mirrors; keep min <= max so hit tests stay simple
  return Rect{glm::min(r.min, r.max), glm::max(r.min, r.max)};
}

namespace {

const Canvas* RootCanvasOf(const Transform& from) {
  const Canvas* root = nullptr;
  // Overwrites on the way up, so the outermost canvas wins over nested ones.
  for (const Transform* t = &from; t; t = t->parent())
    if (const Canvas* c = t->object().GetComponent<Canvas>()) root = c;
  return root;
}

}  // namespace

float RectTransform::ComputeScale() const {
  const Canvas* root = RootCanvasOf(transform());
  Rect rect;
  float scale = 1;
  if (root && !root->RootRect(glm::vec2(Frame().Service<UiSystem>().screenSize()), rect, scale)) return 1.0f;
  return scale;
}

Rect RectTransform::ComputeScreenRect() const {
  const Canvas* root = RootCanvasOf(transform());
  const glm::vec2 screen = glm::vec2(Frame().Service<UiSystem>().screenSize());
  Rect rootRect{glm::vec2(0.0f), screen};
  float scale = 1;
  // A world canvas out of view has nowhere on the screen: an empty rectangle.
  if (root && !root->RootRect(screen, rootRect, scale)) return Rect{};
  // The root canvas's own element is the root rectangle itself; going on would place it inside
  // itself.
  if (root && &root->object() == &object()) return rootRect;

  const Transform* p = transform().parent();
  const RectTransform* parentRect = nullptr;
  // Ancestors without a RectTransform are skipped.
  for (; p && !parentRect; p = p->parent()) parentRect = p->object().GetComponent<RectTransform>();
  return Place(parentRect ? parentRect->ComputeScreenRect() : rootRect, scale);
}

const UiParts& RectTransform::parts() {
  // Adding a component changes the count and so triggers a new search.
  if (partsFrom_ != object().components().size()) Resolve();
  return parts_;
}

void RectTransform::Resolve() {
  parts_ = {};
  for (const auto& c : object().components()) {
    Component* comp = c.get();
    // The null checks keep the first component of each kind.
    if (!parts_.graphic) parts_.graphic = dynamic_cast<Graphic*>(comp);
    if (!parts_.group) parts_.group = dynamic_cast<CanvasGroup*>(comp);
    if (!parts_.selectable) parts_.selectable = dynamic_cast<Selectable*>(comp);
    if (!parts_.mask) parts_.mask = dynamic_cast<RectMask*>(comp);
    if (!parts_.canvas) parts_.canvas = dynamic_cast<Canvas*>(comp);
  }
  partsFrom_ = object().components().size();
}

// May add a component, so it must not be called while iterating over the object's components.
RectTransform& RectOf(Object& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

void RectTransform::Register(io::ComponentRegistry& registry) {
  registry.Register<RectTransform>("RectTransform", [](RectTransform& c, const io::Reader& r) {
    r.Get("anchorMin", c.anchorMin);
    r.Get("anchorMax", c.anchorMax);
    r.Get("pivot", c.pivot);
    r.Get("anchoredPosition", c.anchoredPosition);
    r.Get("sizeDelta", c.sizeDelta);
  });
}

}  // namespace engine::ui
