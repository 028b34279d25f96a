/*
 * Finds or adds the RectTransform a graphic is placed by, and mixes its final colour.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Graphic::Awake() { rect_ = &RectOf(object()); }

RectTransform& Graphic::rectTransform() {
  // Covers a call made before Awake has run.
  if (!rect_) rect_ = &RectOf(object());
  return *rect_;
}

Color Graphic::DrawColor(float alpha) const {
  return Color{color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * alpha};
}

}  // namespace engine::ui
