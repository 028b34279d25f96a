#pragma once
#include "engine/graph/task.h"
#include "game/composition/game_behavior.h"

namespace game {

// The level is loaded: saves, tells the platform the game is ready, shows the menu and the preview player.
// Runs until play is pressed.
class PreStartLevelAction : public engine::graph::ActionTask<GameBehavior> {
 protected:
  void OnExecute() override;
};

}  // namespace game
