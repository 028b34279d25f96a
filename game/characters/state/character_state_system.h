#pragma once
#include "game/data/types/character_state_type.h"

namespace game {

// The character's current state, on which its AI graph dispatches. A plain value: no notification, the
// graph reads it whenever it checks its state condition. Nothing writes Dead: a dead character's graph is
// stopped instead, and a revived one resumes in the state it had.
class CharacterStateSystem {
 public:
  CharacterStateType CurrentStateType() const { return _currentStateType; }
  void SwitchState(CharacterStateType state) { _currentStateType = state; }

 private:
  CharacterStateType _currentStateType = CharacterStateType::MoveToCover;
};

}  // namespace game
