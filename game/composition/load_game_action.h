#pragma once
#include "engine/graph/task.h"
#include "game/composition/game_behavior.h"

namespace game {

// The first state of a run: shows the loading window, marks the game loaded and moves on to the level load.
// Ends itself.
class LoadGameAction : public engine::graph::ActionTask<GameBehavior> {
 protected:
  void OnExecute() override;
};

}  // namespace game
