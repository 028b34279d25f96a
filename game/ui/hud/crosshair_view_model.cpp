/*
 * Hands Init on to the view, which does the subscribing; this object only holds the values and
 * commands the view reads.
 */
#include "game/ui/hud/crosshair_view_model.h"

#include "engine/io/component_registry.h"
#include "game/ui/hud/crosshair_view.h"

namespace game {

void CrosshairViewModel::Init() { _view->Init(); }

void CrosshairViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<CrosshairViewModel>(
      "CrosshairViewModel",
      [](CrosshairViewModel& c, const engine::io::Reader& r) { r.Need("_view", c._view); });
}

}  // namespace game
