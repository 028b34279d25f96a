/*
 * Exposes the condition's fields to the graph: the watched state as a bindable parameter, the
 * wanted one as a plain value.
 */
#include "game/composition/game_state_condition.h"

#include "engine/graph/task_fields.h"

namespace game {

void GameStateCondition::Fields(engine::graph::TaskFields& fields) {
  fields.Param("CurrentState", CurrentState);
  fields.Value("NeedState", NeedState);
}

}  // namespace game
