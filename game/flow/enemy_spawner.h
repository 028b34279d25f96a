#pragma once
#include "game/data/types/enemy_type.h"
#include "game/data/types/weapon_name.h"
#include "game/flow/character_spawner.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

// One enemy of a wave: its kind, the weapon it carries, its spawn pose and its cover route.
class EnemySpawner : public CharacterSpawner {
 public:
  game::EnemyType EnemyType = game::EnemyType::Gangster_1;
  WeaponName StartWeapon = WeaponName::Colt;

  // "EnemySpawner": {"EnemyType": "Police_1", "StartWeapon": "MP5", "CoverPoints": ["Cover/E1"]}
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game
