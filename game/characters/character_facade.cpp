#include "game/characters/character_facade.h"

#include "engine/di/resolver.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/input/i_player_input.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/player_character_model.h"
#include "game/ui/hud/hud_window_view_model.h"

namespace game {

CharacterFacade::~CharacterFacade() = default;

void CharacterFacade::Inject(engine::di::Resolver& resolver) {
  CoverSystem = &resolver.Resolve<ICharacterCoverSystem>();
}

void PlayerCharacterFacade::Inject(engine::di::Resolver& resolver) {
  CharacterFacade::Inject(resolver);
  PlayerCharacterModel = &resolver.Resolve<game::PlayerCharacterModel>();
  CameraSystem = &resolver.Resolve<PlayerCameraSystem>();
  PlayerInput = &resolver.Resolve<IPlayerInput>();
  HudWindowViewModel = &resolver.Resolve<game::HudWindowViewModel>();
}

}  // namespace game
