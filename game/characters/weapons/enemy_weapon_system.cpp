/*
 * Gives an enemy the weapon named by its model and points it at the player. SetAimTarget follows
 * the level to the player's shoot-to point and stores that position, which the base's Attack reads
 * for the next shot.
 */
#include "game/characters/weapons/enemy_weapon_system.h"

#include "engine/di/resolver.h"
#include "game/characters/character_model.h"
#include "game/characters/enemy_model.h"
#include "game/characters/player_character_facade.h"
#include "game/data/configs/weapon_config.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_facade.h"

namespace game {

void EnemyWeaponSystem::Inject(engine::di::Resolver& resolver) {
  CharacterWeaponsSystem::Inject(resolver);
  _levelsFactory = &resolver.Resolve<LevelsFactory>();
  _enemyModel = &resolver.Resolve<EnemyModel>();
}

void EnemyWeaponSystem::SelectWeapon() { SelectedWeaponName = _enemyModel->StartWeaponName(); }

void EnemyWeaponSystem::SpawnSelectedWeapon() {
  CharacterWeaponsSystem::SpawnSelectedWeapon();
  // The overrides need the new weapon's logic, so they follow the base call; when no weapon was
  // made they are skipped.
  if (const WeaponFacade* facade = SelectedSpawnedWeaponFacade())
    facade->Weapon->OverrideStats(facade->Config->AdditionalStatsForEnemies);
}

void EnemyWeaponSystem::SetAimTarget() {
  const Level* level = _levelsFactory->Level();
  const PlayerCharacterFacade* player = level ? level->SpanwedPlayerFacade.Get() : nullptr;
  const engine::Transform* target = player && player->Model ? player->Model->ShootToPoint().Get() : nullptr;
  if (!target) return;  // enemies come after the player; a gone player is not aimed at
  const glm::vec3 p = target->position();
  // The position is kept between calls, so after an early return above the last known target stays
  // in force.
  SetAttackTargetPos(p);
  if (engine::Transform* aimPoint = _characterModel->ShootAimPoint().Get()) aimPoint->SetPosition(p);
}

}  // namespace game
