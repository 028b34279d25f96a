/*
 * Binds the scene keys Color and Radius to a component's public fields through a callback given to
 * the registry.
 */
#include "game/tools/marker.h"

#include "engine/io/component_registry.h"
#include "engine/render/color_io.h"

namespace game {

void Marker::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<Marker>("Marker", [](Marker& c, const engine::io::Reader& r) {
    r.Get("Color", c.Color);
    r.Get("Radius", c.Radius);
  });
}

}  // namespace game
