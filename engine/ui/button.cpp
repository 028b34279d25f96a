/*
 * Turns a click into onClick if the button is interactable at that moment, and registers the type
 * for loading.
 */
#include "engine/ui/button.h"

#include "engine/io/component_registry.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::Register(io::ComponentRegistry& registry) {
  registry.Register<Button>("Button", [](Button& c, const io::Reader& r) { ReadFields(c, r); });
}

}  // namespace engine::ui
