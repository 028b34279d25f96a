#pragma once
#include "engine/core/component.h"
#include "engine/di/injectable.h"
#include "game/characters/i_damagable.h"
#include "game/data/types/body_part_type.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class ICharacterStatsSystem;
struct AllCharactersConfig;
class CharacterModel;

// On each hit collider of a character: passes a shot on to the character's stats, scaled by this part's
// factor, unless the character is dead or the shot is its own.
class CharacterBodyPart final : public engine::Component, public engine::di::Injectable, public IDamagable {
 public:
  BodyPartType _partType = BodyPartType::Spline1;

  void Inject(engine::di::Resolver& resolver) override;
  void TakeDamage(const std::shared_ptr<DamageData>& damageData) override;

  // "CharacterBodyPart": {"_partType": "Head"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  // Objects of the character's scope and the root's, which outlive this component's use: body parts
  // are destroyed with their character.
  ICharacterStatsSystem* _statsSystem = nullptr;
  AllCharactersConfig* _allCharactersConfig = nullptr;
  CharacterModel* _characterModel = nullptr;
};

}  // namespace game
