/*
 * Ties the flow's condition and actions to the string names under which the graph looks them up.
 */
#include "game/composition/register_flow_tasks.h"

#include "engine/core/frame_context.h"
#include "engine/graph/task_registry.h"
#include "game/composition/game_state_condition.h"
#include "game/composition/load_game_action.h"
#include "game/composition/load_level_action.h"
#include "game/composition/lose_level_action.h"
#include "game/composition/pre_start_level_action.h"
#include "game/composition/start_level_action.h"
#include "game/composition/won_level_action.h"

namespace game {

void RegisterFlowTasks(engine::graph::TaskRegistry& tasks) {
  // The string is the key and is separate from the C++ type: renaming a class leaves the key as it
  // is, while changing the string breaks graphs that use the old name. A new task class needs its
  // own line here before a graph can name it.
  tasks.Register<GameStateCondition>("GameStateCondition");
  tasks.Register<LoadGameAction>("LoadGameAction");
  tasks.Register<LoadLevelAction>("LoadLevelAction");
  tasks.Register<PreStartLevelAction>("PreStartLevelAction");
  tasks.Register<StartLevelAction>("StartLevelAction");
  tasks.Register<WonLevelAction>("WonLevelAction");
  tasks.Register<LoseLevelAction>("LoseLevelAction");
}

}  // namespace game
