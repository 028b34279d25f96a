#pragma once
#include "game/characters/weapons/character_weapons_system.h"

namespace game {

class LevelsFactory;
class EnemyModel;

// An enemy's: its spawner's weapon with the weapon's enemy overrides, always aimed at the player.
class EnemyWeaponSystem final : public CharacterWeaponsSystem {
 public:
  void Inject(engine::di::Resolver& resolver);

  void SelectWeapon() override;
  // The base's, then the weapon's AdditionalStatsForEnemies over its level-0 stats.
  void SpawnSelectedWeapon() override;
  // The aim point and the shot target := the level's player's shoot-to point.
  void SetAimTarget() override;

 private:
  LevelsFactory* _levelsFactory = nullptr;
  EnemyModel* _enemyModel = nullptr;
};

}  // namespace game
