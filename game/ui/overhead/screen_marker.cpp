/*
 * Registers a component that has no fields, hence no reader callback.
 */
#include "game/ui/overhead/screen_marker.h"

#include "engine/io/component_registry.h"

namespace game {

void ScreenMarker::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<ScreenMarker>("ScreenMarker");
}

}  // namespace game
