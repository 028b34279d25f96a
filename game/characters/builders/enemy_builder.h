#pragma once
#include <memory>

#include "game/characters/builders/character_builder.h"
#include "game/data/types/enemy_type.h"
#include "game/data/types/weapon_name.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class CharacterDamageViewModel;
class CharacterViewModel;
class EnemyModel;
class ScreenMarker;

// The scope of an enemy's template. Adds the enemy's model, its damage number, and its weapons and stats
// systems to every character's registrations. Its configuration is the root scope's EnemyConfig of the
// kind the template names.
class EnemyBuilder final : public CharacterBuilder {
 public:
  EnemyBuilder();
  ~EnemyBuilder() override;

  EnemyBuilder& SetStartWeaponName(WeaponName startWeaponName);

  // The kind whose configuration this template uses.
  EnemyType _characterConfig = EnemyType::Gangster_1;
  engine::Ref<CharacterDamageViewModel> _characterDamageViewModel;
  engine::Ref<ScreenMarker> _screenMarker;
  engine::Ref<CharacterViewModel> _characterViewModel;

  // "EnemyBuilder": {"_characterConfig": "Gangster_1", the fields of "PlayerCharacterBuilder" but the
  //   camera target, "CharacterHpBarViewModel": "Gangster_1/Overhead/HpBar",
  //   "_characterDamageViewModel": "Gangster_1/Overhead/Damage", "_screenMarker": "Gangster_1/Marker",
  //   "_characterViewModel": "Gangster_1/Overhead"}
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  void Configure(engine::di::Builder& builder) override;
  ICharacterConfig& CharacterConfig() override;

 private:
  WeaponName _startWeaponName = WeaponName::Colt;
  std::unique_ptr<EnemyModel> _enemyModel;
};

}  // namespace game
