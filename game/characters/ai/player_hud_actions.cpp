/*
 * Each task sets HUD switches once in OnExecute and ends with true on the spot. A missing HUD view
 * model only skips the commands.
 */
#include "game/characters/ai/player_hud_actions.h"

#include "game/ui/hud/hud_window_view_model.h"

namespace game {

namespace {

void ShowHud(PlayerCharacterFacade& player, bool crosshair, bool goToAimArea) {
  if (HudWindowViewModel* hud = player.HudWindowViewModel.Get()) {
    hud->SetActiveCrosshairUiCommand.Execute(crosshair);
    hud->SetActiveGoToAimAreaUiCommand.Execute(goToAimArea);
  }
}

}  // namespace

void PlayerRuningUiAction::OnExecute() {
  ShowHud(agent(), false, false);
  EndAction(true);
}

void PlayerInCoverUiAction::OnExecute() {
  ShowHud(agent(), true, true);
  EndAction(true);
}

void PlayerAimUiAction::OnExecute() {
  // The crosshair is left as it was: still shown if the cover task ran before.
  if (HudWindowViewModel* hud = agent().HudWindowViewModel.Get())
    hud->SetActiveGoToAimAreaUiCommand.Execute(false);
  EndAction(true);
}

}  // namespace game
