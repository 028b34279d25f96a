#include "game/composition/start_level_action.h"

#include "game/composition/game_state_feature.h"
#include "game/services/camera_feature.h"
#include "game/services/cursor_feature.h"
#include "game/services/music_feature.h"
#include "game/services/sdk_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view_model.h"

namespace game {

void StartLevelAction::OnExecute() {
  GameBehavior& game = agent();
  game.CameraFeature->Init();
  game.MenuOverlayWindowViewModel->Close();
  game.MainMenuWindowViewModel->Close();
  game.HudWindowViewModel->Open();
  game.CursorFeature->LockCursor();
  game.MusicFeature->DestroyMainMenuMusic();
  game.MusicFeature->SetRandomOnLevelMusic();
  // The flag and the full-screen request come after the first wave, so a level without waves, won right
  // there, still makes them before the graph sees the win.
  game.GameStateFeature->SetGameBoolVariable(GlobalBackboardType::IsFirstTimeLevelStartedDone, true);
  game.SdkFeature->ShowFullScreen();
}

}  // namespace game
