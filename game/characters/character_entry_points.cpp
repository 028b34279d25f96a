/*
 * Starts up and ticks a character's systems through entry points that first collect their
 * dependencies in Inject and then use them in Initialize. The common entry point prepares the
 * shared systems; the player's adds the cameras, and the enemy's adds its views and starts its
 * behaviour graph. Their order matters, since the graph acts on a character whose systems should
 * already be up.
 */
#include "engine/di/resolver.h"
#include "engine/graph/graph_owner.h"
#include "game/characters/anim/character_anims_handler.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/character_entry_point.h"
#include "game/characters/character_facade.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/enemy_entry_point.h"
#include "game/characters/enemy_model.h"
#include "game/characters/movement/i_character_movement_system.h"
#include "game/characters/player_entry_point.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/ui/overhead/character_damage_view_model.h"
#include "game/ui/overhead/character_hp_bar_view_model.h"
#include "game/ui/overhead/character_view_model.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_facade.h"

namespace game {

void CharacterEntryPoint::Inject(engine::di::Resolver& resolver) {
  _characterAnimsHandler = &resolver.Resolve<CharacterAnimsHandler>();
  _coverSystem = &resolver.Resolve<ICharacterCoverSystem>();
  _statsSystem = &resolver.Resolve<ICharacterStatsSystem>();
  _weaponsSystem = &resolver.Resolve<ICharacterWeaponsSystem>();
  _movementSystem = &resolver.Resolve<ICharacterMovementSystem>();
  _characterFacade = &resolver.Resolve<CharacterFacade>();
  _characterHpBarViewModel = &resolver.Resolve<CharacterHpBarViewModel>();
}

void CharacterEntryPoint::Initialize() {
  // The array order is the start order. The four interfaces share the IInitable base, so one loop
  // can run them; a new system belongs at the position its dependencies require.
  IInitable* systems[] = {_statsSystem, _movementSystem, _coverSystem, _weaponsSystem};
  for (IInitable* system : systems) system->Init();
  if (CharacterHpBarViewModel* bar = _characterHpBarViewModel.Get()) bar->Init();
  // The handler receives the whole facade, so it comes last, once the systems reachable through
  // that facade have been initialised.
  if (CharacterAnimsHandler* handler = _characterAnimsHandler.Get())
    if (CharacterFacade* facade = _characterFacade.Get()) handler->Init(*facade);
}

void CharacterEntryPoint::Tick() {
  // With no weapon spawned and selected the pointer is null, and the frame passes without a fire
  // rate update.
  if (const WeaponFacade* weapon = _weaponsSystem->SelectedSpawnedWeaponFacade())
    weapon->Weapon->UpdateFireRate();
}

void PlayerEntryPoint::Inject(engine::di::Resolver& resolver) {
  _playerCameraSystem = &resolver.Resolve<PlayerCameraSystem>();
}

// Init reads the cameras from the level's spawner, so the level has to be loaded before this runs.
void PlayerEntryPoint::Initialize() { _playerCameraSystem->Init(); }

void PlayerEntryPoint::Tick() { _playerCameraSystem->DrawCurrentCameraCenterRay(); }

void EnemyEntryPoint::Inject(engine::di::Resolver& resolver) {
  _characterDamageView = &resolver.Resolve<CharacterDamageViewModel>();
  _characterModel = &resolver.Resolve<CharacterModel>();
  _enemyModel = &resolver.Resolve<EnemyModel>();
}

void EnemyEntryPoint::Initialize() {
  if (CharacterDamageViewModel* number = _characterDamageView.Get()) number->Init();
  if (CharacterViewModel* overhead = _enemyModel->CharacterViewModel().Get()) overhead->Init();
  // Started after both views are initialised, so the graph's tasks do not run ahead of them. An
  // enemy without a graph owner skips this step.
  if (engine::graph::GraphOwner* graph = _characterModel->BehaviourTreeOwner().Get()) graph->StartGraph();
}

}  // namespace game
