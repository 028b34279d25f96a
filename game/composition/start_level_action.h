#pragma once
#include "engine/graph/task.h"
#include "game/composition/game_behavior.h"

namespace game {

// Play pressed: hands the screen and the cursor to the level, puts the playing player in the preview's
// place and sends the first wave. Runs until the level is won or lost.
class StartLevelAction : public engine::graph::ActionTask<GameBehavior> {
 protected:
  void OnExecute() override;
};

}  // namespace game
