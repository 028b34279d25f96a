#pragma once
#include "engine/graph/task.h"
#include "game/composition/game_behavior.h"

namespace game {

// The last wave is dead: frees the cursor, stops the player's input and shows the won window.
class WonLevelAction : public engine::graph::ActionTask<GameBehavior> {
 protected:
  void OnExecute() override;
};

}  // namespace game
