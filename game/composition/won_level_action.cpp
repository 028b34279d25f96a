#include "game/composition/won_level_action.h"

#include "game/services/cursor_feature.h"

namespace game {

void WonLevelAction::OnExecute() {
  GameBehavior& game = agent();
  game.CursorFeature->UnlockCursor();
}

}  // namespace game
