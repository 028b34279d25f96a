#pragma once
#include "game/ui/initable.h"

namespace game {

// Runs the character over the navigation mesh to its current cover point. Init sets the agent's speed
// from the configured MoveSpeed.
class ICharacterMovementSystem : public IInitable {
 public:
  // The agent runs (again) toward the current cover point; the run animation starts.
  virtual void RunToCurrentCoverPoint() = 0;
  // The agent has arrived (the arrival test of the game's helpers).
  virtual bool CheckIfNavMeshStopped() = 0;
  // The agent stops; the run animation ends.
  virtual void StopRunning() = 0;
};

}  // namespace game
