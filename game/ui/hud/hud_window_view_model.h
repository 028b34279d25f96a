#pragma once
#include "engine/core/ref.h"
#include "engine/rx/reactive_command.h"
#include "engine/rx/reactive_property.h"
#include "game/ui/window_base_view_model.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class HudWindowView;
class CrosshairViewModel;
class CharacterHpBarViewModel;

// The window shown while a level is played. It holds no game logic: the flow, the player's tasks and
// weapons system and the enemies' stats drive it through these properties and commands, and the touch
// input listens to GoToAimCommand.
class HudWindowViewModel final : public WindowBaseViewModel {
 public:
  engine::Ref<HudWindowView> View;
  // The only way the weapons system and the enemies' stats reach the crosshair.
  engine::Ref<game::CrosshairViewModel> CrosshairViewModel;
  // The player's health bar, handed to every player character built; the HUD never touches it.
  engine::Ref<game::CharacterHpBarViewModel> CharacterHpBarViewModel;
  engine::rx::ReactiveProperty<int> MaxAmmoAmount{0};
  engine::rx::ReactiveProperty<int> CurrentAmmoAmount{0};
  engine::rx::ReactiveCommand<bool> SetActiveCrosshairUiCommand;
  // Applied on mobile devices only.
  engine::rx::ReactiveCommand<bool> SetActiveGoToAimAreaUiCommand;
  engine::rx::ReactiveCommand<> GoToAimCommand;
  engine::rx::ReactiveCommand<> ReloadCommand;

  // Only the view's Init: the crosshair and the health bar are initialised per player character.
  void Init() override;

  // "HudWindowViewModel": {"View": "path", "CrosshairViewModel": "path", "CharacterHpBarViewModel": "path"}
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game
