#pragma once
#include "engine/graph/bb_parameter.h"
#include "engine/graph/task.h"
#include "game/characters/character_facade.h"
#include "game/data/types/character_state_type.h"

namespace engine::graph {
class TaskFields;
}

namespace game {

// Guards a branch of a character's graph: holds while the character is in the branch's state.
class CharacterCheckStateCondition : public engine::graph::ConditionTask<CharacterFacade> {
 public:
  engine::graph::BBParameter<CharacterStateType> NeedCharacterState;

  void Fields(engine::graph::TaskFields& fields) override;

 protected:
  bool OnCheck() override;
};

// The weapon in the hand holds ammunition.
class CharacterCheckHaveAmmoCondition : public engine::graph::ConditionTask<CharacterFacade> {
 protected:
  bool OnCheck() override;
};

// Sets the character's state and ends.
class CharacterSwitchStateAction : public engine::graph::ActionTask<CharacterFacade> {
 public:
  engine::graph::BBParameter<CharacterStateType> State;

  void Fields(engine::graph::TaskFields& fields) override;

 protected:
  void OnExecute() override;
};

}  // namespace game
