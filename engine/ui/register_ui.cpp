/*
 * Passes one registry through the Register function of each concrete UI component, which ties a
 * type name such as "Slider" to the code that reads its fields. Selectable has no entry, being a
 * base whose fields Slider reads through ReadFields.
 */
#include "engine/ui/register_ui.h"

#include "engine/io/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text.h"

namespace engine::ui {

void RegisterUiComponents(io::ComponentRegistry& registry) {
  RectTransform::Register(registry);
  Canvas::Register(registry);
  CanvasGroup::Register(registry);
  RectMask::Register(registry);
  Image::Register(registry);
  Text::Register(registry);
  Button::Register(registry);
  Slider::Register(registry);
  ScrollRect::Register(registry);
  StackLayout::Register(registry);
}

}  // namespace engine::ui
