#pragma once
#include "game/characters/movement/i_character_movement_system.h"

namespace engine::di {
class Resolver;
}

namespace game {

class CharacterAnimSystem;
class CharacterModel;
class ICharacterCoverSystem;
class ICharacterConfig;

class CharacterMovementSystem final : public ICharacterMovementSystem {
 public:
  void Inject(engine::di::Resolver& resolver);

  // The agent's speed := the configured MoveSpeed, read once: a change of the running stat does not
  // reach it.
  void Init() override;
  void RunToCurrentCoverPoint() override;
  bool CheckIfNavMeshStopped() override;
  void StopRunning() override;

 private:
  CharacterAnimSystem* _animSystem = nullptr;
  CharacterModel* _model = nullptr;
  ICharacterCoverSystem* _coverSystem = nullptr;
  const ICharacterConfig* _characterConfig = nullptr;
};

}  // namespace game
