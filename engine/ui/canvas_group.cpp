/*
 * Binds the component name "CanvasGroup" to a reader that fills its four fields from keys spelled
 * like the members themselves.
 */
#include "engine/ui/canvas_group.h"

#include "engine/io/component_registry.h"

namespace engine::ui {

void CanvasGroup::Register(io::ComponentRegistry& registry) {
  registry.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& c, const io::Reader& r) {
    r.Get("alpha", c.alpha);
    r.Get("interactable", c.interactable);
    r.Get("blocksRaycasts", c.blocksRaycasts);
    r.Get("ignoreParentGroups", c.ignoreParentGroups);
  });
}

}  // namespace engine::ui
