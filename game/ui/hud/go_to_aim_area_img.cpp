/*
 * Turns a pointer press on the area into PointerDownEvent; the reader is empty because the
 * component has no data to load.
 */
#include "game/ui/hud/go_to_aim_area_img.h"

#include "engine/io/component_registry.h"

namespace game {

void GoToAimAreaImg::OnPointerDown(const engine::ui::PointerEvent&) { PointerDownEvent.Invoke(); }

void GoToAimAreaImg::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<GoToAimAreaImg>("GoToAimAreaImg", [](GoToAimAreaImg&, const engine::io::Reader&) {});
}

}  // namespace game
