/*
 * Passes Init on to the view, which subscribes to Damage and does the adding up; no total is kept
 * here.
 */
#include "game/ui/overhead/character_damage_view_model.h"

#include "engine/io/component_registry.h"
#include "game/ui/overhead/character_damage_view.h"

namespace game {

void CharacterDamageViewModel::Init() { _view->Init(); }

void CharacterDamageViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<CharacterDamageViewModel>(
      "CharacterDamageViewModel",
      [](CharacterDamageViewModel& c, const engine::io::Reader& r) { r.Need("_view", c._view); });
}

}  // namespace game
