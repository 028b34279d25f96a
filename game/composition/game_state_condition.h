#pragma once
#include "engine/graph/bb_parameter.h"
#include "engine/graph/task.h"
#include "game/composition/game_behavior.h"
#include "game/data/types/game_state.h"

namespace engine::graph {
class TaskFields;
}

namespace game {

// Guards a game-flow branch: holds while the state it watches is the branch's state.
class GameStateCondition : public engine::graph::ConditionTask<GameBehavior> {
 public:
  engine::graph::BBParameter<GameState> CurrentState;  // bound to "CurrentGameState" in the graph
  GameState NeedState = GameState::None;

  void Fields(engine::graph::TaskFields& fields) override;
  bool AnswersFromParameters() const override { return true; }

 protected:
  bool OnCheck() override { return CurrentState.value() == NeedState; }
};

}  // namespace game
