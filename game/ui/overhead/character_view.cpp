/*
 * Plays the head-shot animation whenever the view model's command is executed.
 */
#include "game/ui/overhead/character_view.h"

#include "engine/io/component_registry.h"
#include "engine/tween/tween_animation.h"
#include "game/ui/overhead/character_view_model.h"

namespace game {

void CharacterView::Init() {
  // Keeps a repeated Init from calling Play twice per command.
  _bindings.Dispose();
  _bindings.Add(_viewModel->PlayHeadShotAnimCommand.Subscribe([this] {
    // With no animation to refer to, the command does nothing.
    if (_headshotAnim) _headshotAnim->Play();
  }));
}

void CharacterView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<CharacterView>("CharacterView", [](CharacterView& c, const engine::io::Reader& r) {
    r.Need("_viewModel", c._viewModel);
    r.Need("_headshotAnim", c._headshotAnim);
  });
}

}  // namespace game
