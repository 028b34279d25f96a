/*
 * Registers the mask by name alone, since it has no fields.
 */
#include "engine/ui/rect_mask.h"

#include "engine/io/component_registry.h"

namespace engine::ui {

void RectMask::Register(io::ComponentRegistry& registry) { registry.Register<RectMask>("RectMask"); }

}  // namespace engine::ui
