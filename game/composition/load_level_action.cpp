#include "game/composition/load_level_action.h"

#include "game/composition/game_state_feature.h"
#include "game/flow/levels_factory.h"
#include "game/services/camera_feature.h"
#include "game/services/save_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/loading_window_view_model.h"

namespace game {

void LoadLevelAction::OnExecute() {
  GameBehavior& game = agent();
  game.CameraFeature->HideRootCamera();
  game.LoadingWindowViewModel->Open();
  game.HudWindowViewModel->SetActiveCrosshairUiCommand.Execute(false);
  game.HudWindowViewModel->SetActiveGoToAimAreaUiCommand.Execute(false);
  game.LevelsFactory->SpawnLevel(game.SaveFeature->GetLevelSaveData().CurrentLevel.Value(),
                                 [this] { OnLoad(); });
}

void LoadLevelAction::OnLoad() {
  // A load that finishes after the flow has left this state must not pull the game back to the menu.
  if (!isRunning()) return;
  agent().GameStateFeature->SwitchGameState(GameState::PreStartLevel);
  EndAction(true);
}

}  // namespace game
