#include "game/composition/start_level_action.h"

#include "game/composition/game_state_feature.h"
#include "game/flow/enemies_wave_feature.h"
#include "game/flow/player_factory.h"
#include "game/services/camera_feature.h"
#include "game/services/cursor_feature.h"
#include "game/services/guid/guid_feature.h"
#include "game/services/music_feature.h"
#include "game/services/sdk_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "game/ui/shop/weapons_upgrade_window_view_model.h"

namespace game {

void StartLevelAction::OnExecute() {
  GameBehavior& game = agent();
  game.CameraFeature->Init();
  game.MenuOverlayWindowViewModel->Close();
  game.MainMenuWindowViewModel->Close();
  game.WeaponsUpgradeWindowViewModel->Close();
  // A guide left mid-step would keep its circle over the HUD.
  game.GuidFeature->HideCircle();
  game.HudWindowViewModel->Open();
  game.CursorFeature->LockCursor();
  game.PlayerFactory->DestroyPreviewPlayer();
  game.PlayerFactory->Create();
  game.MusicFeature->DestroyMainMenuMusic();
  game.MusicFeature->SetRandomOnLevelMusic();
  game.EnemiesWaveFeature->SetNextWave();
  // The first wave goes here once the wave service exists (EnemiesWaveFeature::SetNextWave). It must stay
  // before the flag and the full-screen request: a level without waves is won right there, and both must
  // still be made before the graph sees the win.
  game.GameStateFeature->SetGameBoolVariable(GlobalBackboardType::IsFirstTimeLevelStartedDone, true);
  game.SdkFeature->ShowFullScreen();
}

}  // namespace game
