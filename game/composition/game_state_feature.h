#pragma once
#include "game/data/types/game_state.h"
#include "game/data/types/global_backboard_type.h"

namespace engine::di {
class Resolver;
}
namespace engine::graph {
class Variables;
}

namespace game {

class GameBehavior;

// Reads and writes the game-flow graph's global blackboard. A write takes effect at once; the graph sees
// it at its next evaluation, so whoever writes finishes its own steps first.
class GameStateFeature {
 public:
  void Inject(engine::di::Resolver& resolver);

  void SwitchGameState(GameState gameState);
  void SetGameBoolVariable(GlobalBackboardType globalBackboardType, bool value);
  bool GetGameBoolVariable(GlobalBackboardType globalBackboardType) const;
  GameState GetGameStateVariable(GlobalBackboardType globalBackboardType) const;
  void SetGameStateVariable(GlobalBackboardType globalBackboardType, GameState gameState);

 private:
  // The global blackboard's variables; the blackboard lives in the root scene for the whole run.
  engine::graph::Variables& variables() const;

  GameBehavior* _gameBehavior = nullptr;
};

}  // namespace game
