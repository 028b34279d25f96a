/*
 * Prepares the stretch between a loaded level and the press of play, all in one call. The saving
 * and platform calls come first, while the loading window is still up; then the menu, the preview
 * player, the music and the guides follow.
 */
#include "game/composition/pre_start_level_action.h"

#include "game/composition/game_state_feature.h"
#include "game/flow/player_factory.h"
#include "game/services/guid/guid_feature.h"
#include "game/services/music_feature.h"
#include "game/services/save_feature.h"
#include "game/services/sdk_feature.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/menu_overlay_window_view_model.h"

namespace game {

void PreStartLevelAction::OnExecute() {
  GameBehavior& game = agent();
  game.SaveFeature->SaveGame();
  game.SdkFeature->SetReadyAPI();
  game.SdkFeature->ShowFullScreen();
  game.SdkFeature->SetLeaderboardScore(game.SaveFeature->GetLevelSaveData().LevelsDoneForLeaderboard.Value());
  game.LoadingWindowViewModel->Close();
  game.MenuOverlayWindowViewModel->Open();
  // StartLevelAction sets this flag, so the main menu opens until a level has been started, and
  // the upgrade window after that. A missing variable also reads as false and leads to the main
  // menu.
  if (game.GameStateFeature->GetGameBoolVariable(GlobalBackboardType::IsFirstTimeLevelStartedDone))
    game.MenuOverlayWindowViewModel->OpenWeaponsUpgradeWindowCommand.Execute();
  else
    game.MenuOverlayWindowViewModel->OpenMainMenuWindowCommand.Execute();
  game.PlayerFactory->CreateForPreview();
  game.MusicFeature->DestroyOnLevelMusic();
  game.MusicFeature->SetRandomMainMenuMusic();
  // The upgrade guide on the second level, the buy guide on the fourth, of the first loop.
  game.GuidFeature->TryPlayGuid(GuidName::UpgradeWeapon, 1);
  game.GuidFeature->TryPlayGuid(GuidName::BuyNewWeapon, 3);
}

}  // namespace game
