#include "game/composition/won_level_action.h"

#include "game/characters/input/i_player_input.h"
#include "game/characters/player_character_facade.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"
#include "game/services/cursor_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/level_end/lose_window_view_model.h"
#include "game/ui/level_end/won_window_view_model.h"

namespace game {

void WonLevelAction::OnExecute() {
  GameBehavior& game = agent();
  game.CursorFeature->UnlockCursor();
  // Without a spawned player (a level that ended before its player was built) there is no input to lock.
  const Level* level = game.LevelsFactory->Level();
  if (PlayerCharacterFacade* player = level ? level->SpanwedPlayerFacade.Get() : nullptr)
    if (player->PlayerInput) player->PlayerInput->LockInputs();
  game.HudWindowViewModel->Close();
  // A level can be won while the lost window is up (the last enemy and the player dying together).
  game.LoseWindowViewModel->Close();
  game.WonWindowViewModel->Open();
}

}  // namespace game
