/*
 * Adds to the shared character scope the player's model, cover, weapons, stats, camera and input.
 * The setters only store values, which Configure reads during the build, so they have to be called
 * first. One flag, _isMobileInput, decides both what the model reports and which input class is
 * registered.
 */
#include "game/characters/builders/player_character_builder.h"

#include "engine/di/builder.h"
#include "engine/di/resolver.h"
#include "engine/input/input_system.h"
#include "engine/io/component_registry.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/player_character_cover_system.h"
#include "game/characters/input/player_mobile_input.h"
#include "game/characters/input/player_pc_input.h"
#include "game/characters/player_character_model.h"
#include "game/characters/player_entry_point.h"
#include "game/characters/stats/player_stats_system.h"
#include "game/characters/weapons/player_character_weapons_system.h"
#include "game/data/configs/characters/player_config.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/overhead/character_hp_bar_view_model.h"

namespace game {

PlayerCharacterBuilder::PlayerCharacterBuilder() = default;
PlayerCharacterBuilder::~PlayerCharacterBuilder() = default;

PlayerCharacterBuilder& PlayerCharacterBuilder::SetIsMobileInput(bool isMobileInput) {
  _isMobileInput = isMobileInput;
  return *this;
}

PlayerCharacterBuilder& PlayerCharacterBuilder::SetCharacterHpBarModel(
    engine::Ref<game::CharacterHpBarViewModel> hpBar) {
  // Fills the base's field, which RequireFields checks: a player whose template names no bar fails
  // to build unless this was called.
  CharacterHpBarViewModel = std::move(hpBar);
  return *this;
}

ICharacterConfig& PlayerCharacterBuilder::CharacterConfig() {
  // Resolved by type alone: there is one configuration for the player and no kind to look up.
  return ParentContainer().Resolve<PlayerConfig>();
}

void PlayerCharacterBuilder::Configure(engine::di::Builder& builder) {
  using engine::di::Lifetime;
  // The base goes first, so its checks run before anything of the player's is made, and its plain
  // cover system is already registered when the player's takes over below.
  CharacterBuilder::Configure(builder);
  _playerModel = std::make_unique<PlayerCharacterModel>(_cameraFollowTarget, _isMobileInput);
  builder.RegisterInstance(*_playerModel);
  // Replaces the plain cover system: the one object answers to both.
  builder.Register<PlayerCharacterCoverSystem>(Lifetime::Scoped).As<ICharacterCoverSystem>().AsSelf();
  builder.Register<PlayerCharacterWeaponsSystem>(Lifetime::Scoped).As<ICharacterWeaponsSystem>();
  builder.Register<PlayerStatsSystem>(Lifetime::Scoped).As<ICharacterStatsSystem>();
  builder.Register<PlayerCameraSystem>(Lifetime::Scoped);
  RegisterInput(builder);
  builder.RegisterEntryPoint<PlayerEntryPoint>(Lifetime::Singleton);
}

// Registers exactly one IPlayerInput. PlayerShootAction asks the model which way of firing
// applies, so the class chosen here has to agree with the flag given to the model; both come from
// the same field in the same build.
void PlayerCharacterBuilder::RegisterInput(engine::di::Builder& builder) {
  using engine::di::Lifetime;
  if (_isMobileInput)
    builder.Register<PlayerMobileInput>(Lifetime::Scoped).As<IPlayerInput>();
  else
    builder.Register<PlayerPCInput>(Lifetime::Scoped).As<IPlayerInput>();
}

void PlayerCharacterBuilder::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<PlayerCharacterBuilder>("PlayerCharacterBuilder",
                                            [](PlayerCharacterBuilder& b, const engine::io::Reader& r) {
                                              // Reads the shared fields through the base, so a new
                                              // field for every character is added there and not
                                              // here.
                                              ReadFields(b, r);
                                              r.Need("_cameraFollowTarget", b._cameraFollowTarget);
                                            });
}

}  // namespace game
