#include "engine/ui/stack_layout.h"

#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void StackLayout::Arrange() {
  const int axis = horizontal ? 0 : 1;
  float offset = padding;
  int placed = 0;
  for (Transform* child : transform().children()) {
    Object& o = child->object();
    if (!o.activeSelf()) continue;
    RectTransform& rect = RectOf(o);
    // Pinned at the start edge along the axis, so its size along it is its own.
    rect.anchorMin[axis] = 0;
    rect.anchorMax[axis] = 0;
    rect.pivot[axis] = 0;
    rect.anchoredPosition[axis] = offset;
    offset += rect.sizeDelta[axis] + spacing;
    ++placed;
  }
  if (placed > 0) offset -= spacing;
  RectTransform& own = RectOf(object());
  // Only a size of its own can grow; one stretched along the axis follows its parent.
  if (own.anchorMin[axis] == own.anchorMax[axis]) own.sizeDelta[axis] = offset + padding;
}

void StackLayout::Register(io::ComponentRegistry& registry) {
  registry.Register<StackLayout>("StackLayout", [](StackLayout& s, const io::Reader& r) {
    r.Get("horizontal", s.horizontal);
    r.Get("spacing", s.spacing);
    r.Get("padding", s.padding);
  });
}

}  // namespace engine::ui
