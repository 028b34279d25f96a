/*
 * Starts the view and ties the references to their keys in the component data. The view subscribes
 * to this object's properties and commands, so callers change the HUD through them without
 * touching a widget.
 */
#include "game/ui/hud/hud_window_view_model.h"

#include "engine/io/component_registry.h"
#include "game/ui/hud/crosshair_view_model.h"
#include "game/ui/hud/hud_window_view.h"
#include "game/ui/overhead/character_hp_bar_view_model.h"

namespace game {

// View must be set by the reader before this runs, as it is used unchecked.
void HudWindowViewModel::Init() { View->Init(); }

void HudWindowViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<HudWindowViewModel>("HudWindowViewModel",
                                        [](HudWindowViewModel& c, const engine::io::Reader& r) {
                                          r.Need("View", c.View);
                                          r.Need("CrosshairViewModel", c.CrosshairViewModel);
                                          r.Need("CharacterHpBarViewModel", c.CharacterHpBarViewModel);
                                        });
}

}  // namespace game
