#pragma once
#include "engine/graph/task.h"
#include "game/composition/game_behavior.h"

namespace game {

// The player died: frees the cursor and shows the lost window.
class LoseLevelAction : public engine::graph::ActionTask<GameBehavior> {
 protected:
  void OnExecute() override;
};

}  // namespace game
