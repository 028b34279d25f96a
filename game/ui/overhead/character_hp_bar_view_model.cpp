/*
 * Passes Init on to the view, which subscribes to the three commands; these carry no values, so
 * the view reads the health fields itself.
 */
#include "game/ui/overhead/character_hp_bar_view_model.h"

#include "engine/io/component_registry.h"
#include "game/ui/overhead/character_hp_bar_view.h"

namespace game {

void CharacterHpBarViewModel::Init() { _view->Init(); }

void CharacterHpBarViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<CharacterHpBarViewModel>(
      "CharacterHpBarViewModel",
      [](CharacterHpBarViewModel& c, const engine::io::Reader& r) { r.Need("_view", c._view); });
}

}  // namespace game
