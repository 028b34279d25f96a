/*
 * Passes straight through to the level load within one call. The loaded flag is written before the
 * state, so a branch entered on the new state already finds it set.
 */
#include "game/composition/load_game_action.h"

#include "game/composition/game_state_feature.h"
#include "game/ui/loading_window_view_model.h"

namespace game {

void LoadGameAction::OnExecute() {
  GameBehavior& game = agent();
  game.LoadingWindowViewModel->Open();
  game.GameStateFeature->SetGameBoolVariable(GlobalBackboardType::IsGameLoaded, true);
  game.GameStateFeature->SwitchGameState(GameState::LoadLevel);
  EndAction(true);
}

}  // namespace game
