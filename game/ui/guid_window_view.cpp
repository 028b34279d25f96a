/*
 * Registers the overlay component under its own name, with a reader that fills its two image
 * references from their keys.
 */
#include "game/ui/guid_window_view.h"

#include "engine/io/component_registry.h"
#include "engine/ui/image.h"

namespace game {

void GuidWindowView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<GuidWindowView>("GuidWindowView", [](GuidWindowView& v, const engine::io::Reader& r) {
    r.Need("CircleImg", v.CircleImg);
    r.Need("HandImg", v.HandImg);
  });
}

}  // namespace game
