/*
 * Swaps the HUD for the lost window. OnExecute never calls EndAction, so the task does not finish
 * by itself.
 */
#include "game/composition/lose_level_action.h"

#include "game/services/cursor_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/level_end/lose_window_view_model.h"

namespace game {

void LoseLevelAction::OnExecute() {
  GameBehavior& game = agent();
  game.CursorFeature->UnlockCursor();
  game.HudWindowViewModel->Close();
  game.LoseWindowViewModel->Open();
}

}  // namespace game
