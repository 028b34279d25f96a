/*
 * Lets scene files create this component by its type name.
 */
#include "game/services/money.h"

#include "engine/io/component_registry.h"

namespace game {

void Money::Register(engine::io::ComponentRegistry& registry) { registry.Register<Money>("Money"); }

}  // namespace game
