#pragma once
#include "engine/core/component.h"
#include "engine/di/injectable.h"

namespace game {

class CharacterModel;
class CharacterAnimSystem;
class CharacterStateSystem;
class ICharacterMovementSystem;
class ICharacterCoverSystem;
class ICharacterWeaponsSystem;
class ICharacterStatsSystem;
class SoundFactory;

// How everything outside a character's scope reaches the character: the AI graph's tasks (it is their
// agent), the level and the flow, the windows. On the character's root object; filled from the
// character's scope when the scope is built.
class CharacterFacade : public engine::Component, public engine::di::Injectable {
 public:
  ~CharacterFacade() override = 0;
  void Inject(engine::di::Resolver& resolver) override;

  // Objects of the character's scope: they live exactly as long as the character (and so this
  // component). Null until the scope is built.
  CharacterModel* Model = nullptr;
  game::CharacterAnimSystem* CharacterAnimSystem = nullptr;
  CharacterStateSystem* StateSystem = nullptr;
  ICharacterMovementSystem* MovementSystem = nullptr;
  ICharacterCoverSystem* CoverSystem = nullptr;
  ICharacterWeaponsSystem* WeaponsSystem = nullptr;
  ICharacterStatsSystem* StatsSystem = nullptr;
  // Of the root scope: outlives every character.
  game::SoundFactory* SoundFactory = nullptr;
};

}  // namespace game
