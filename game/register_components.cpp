#include "game/register_components.h"

namespace game {

void RegisterComponents(engine::io::ComponentRegistry& registry) { (void)registry; }

}  // namespace game
