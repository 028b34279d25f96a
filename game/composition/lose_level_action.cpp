#include "game/composition/lose_level_action.h"

#include "game/services/cursor_feature.h"

namespace game {

void LoseLevelAction::OnExecute() {
  GameBehavior& game = agent();
  game.CursorFeature->UnlockCursor();
}

}  // namespace game
