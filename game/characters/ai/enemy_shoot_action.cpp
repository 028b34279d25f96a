/*
 * Fires a counted burst on top of the base task's delay and ammunition check. The count is drawn
 * on start, each shot lowers it, and any stop sends the enemy back to cover.
 */
#include "game/characters/ai/enemy_shoot_action.h"

#include <cmath>

#include "engine/core/frame_context.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/data/configs/all_enemies_config.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_facade.h"

namespace game {

void EnemyShootAction::OnExecute() {
  CharacterShootAction::OnExecute();
  _enemyFacade = &agent();
  // Stays 0 without a weapon, which leaves the range empty.
  int magazine = 0;
  if (WeaponFacade* weapon = _enemyFacade->WeaponsSystem->SelectedSpawnedWeaponFacade())
    if (weapon->Weapon)
      magazine =
          static_cast<int>(std::nearbyint(weapon->Weapon->Stats().GetStatValue(WeaponStatType::MaxAmmo)));
  // With a minimum of 2 and a magazine of 6, the burst is 2 to 5 shots.
  _shootsAmount =
      engine::Frame().random.Range(_enemyFacade->AllEnemiesConfig->MinShootsPerShootAction, magazine);
}

void EnemyShootAction::OnUpdate() {
  CharacterShootAction::OnUpdate();
  if (CanAttack()) Attack();
}

void EnemyShootAction::OnStop() {
  CharacterShootAction::OnStop();
  agent().StateSystem->SwitchState(CharacterStateType::BackToCover);
}

void EnemyShootAction::Attack() {
  // Does not ask CanAttack itself; OnUpdate has done so just before.
  _enemyFacade->WeaponsSystem->Attack();
  if (--_shootsAmount <= 0) EndAction(true);
}

}  // namespace game
