/*
 * Passes Init on to the view, which subscribes to the head-shot command; executing it before then
 * plays nothing.
 */
#include "game/ui/overhead/character_view_model.h"

#include "engine/io/component_registry.h"
#include "game/ui/overhead/character_view.h"

namespace game {

void CharacterViewModel::Init() { _view->Init(); }

void CharacterViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<CharacterViewModel>(
      "CharacterViewModel",
      [](CharacterViewModel& c, const engine::io::Reader& r) { r.Need("_view", c._view); });
}

}  // namespace game
