#pragma once
#include "engine/graph/task.h"
#include "game/composition/game_behavior.h"

namespace game {

// Loads the saved level behind the loading window. Stays running while the scene loads and ends itself
// once the level is ready.
class LoadLevelAction : public engine::graph::ActionTask<GameBehavior> {
 public:
  // The level loader's callback: the scene is loaded, its scope built and the scene active.
  void OnLoad();

 protected:
  void OnExecute() override;
};

}  // namespace game
