/*
 * Fills the character facades with pointers resolved from the character's scope, so that outside
 * code can reach its systems through one component. The player and enemy versions run the common
 * injection first and then add their own entries, and each registers itself under a name for the
 * component registry.
 */
#include "game/characters/character_facade.h"

#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/characters/anim/character_anim_system.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/enemy_facade.h"
#include "game/characters/input/i_player_input.h"
#include "game/characters/movement/i_character_movement_system.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/player_character_model.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/data/configs/all_enemies_config.h"
#include "game/services/sound_factory.h"
#include "game/ui/hud/hud_window_view_model.h"

namespace game {

// The destructor is pure virtual to keep the class abstract, yet it still needs this body because
// the derived destructors call it.
CharacterFacade::~CharacterFacade() = default;

void CharacterFacade::Inject(engine::di::Resolver& resolver) {
  Model = &resolver.Resolve<CharacterModel>();
  // The member has the same name as its type and hides it inside the class, so the type needs the
  // game:: prefix.
  CharacterAnimSystem = &resolver.Resolve<game::CharacterAnimSystem>();
  StateSystem = &resolver.Resolve<CharacterStateSystem>();
  MovementSystem = &resolver.Resolve<ICharacterMovementSystem>();
  CoverSystem = &resolver.Resolve<ICharacterCoverSystem>();
  WeaponsSystem = &resolver.Resolve<ICharacterWeaponsSystem>();
  StatsSystem = &resolver.Resolve<ICharacterStatsSystem>();
  SoundFactory = &resolver.Resolve<game::SoundFactory>();
}

void PlayerCharacterFacade::Inject(engine::di::Resolver& resolver) {
  // The qualified call runs the base version directly; without it the shared pointers, such as
  // Model and CoverSystem, would stay null for the player.
  CharacterFacade::Inject(resolver);
  PlayerCharacterModel = &resolver.Resolve<game::PlayerCharacterModel>();
  CameraSystem = &resolver.Resolve<PlayerCameraSystem>();
  PlayerInput = &resolver.Resolve<IPlayerInput>();
  // Requests the same interface as the base's WeaponsSystem, under a second name.
  CharacterWeaponsSystem = &resolver.Resolve<ICharacterWeaponsSystem>();
  HudWindowViewModel = &resolver.Resolve<game::HudWindowViewModel>();
}

void PlayerCharacterFacade::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<PlayerCharacterFacade>("PlayerCharacterFacade");
}

void EnemyFacade::Inject(engine::di::Resolver& resolver) {
  CharacterFacade::Inject(resolver);
  AllEnemiesConfig = &resolver.Resolve<game::AllEnemiesConfig>();
}

void EnemyFacade::Register(engine::io::ComponentRegistry& registry) {
  // The string is the key by which scene data names this component, so renaming it would break
  // data that uses the old key.
  registry.Register<EnemyFacade>("EnemyFacade");
}

}  // namespace game
