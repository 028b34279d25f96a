/*
 * Fills the fields of the game-flow graph's agent from two sources: Register describes how the
 * graph owner and the blackboard are read from scene data, and Inject takes the services and
 * windows from the container. The graph's tasks work through these fields, so both steps have to
 * be done before the tasks use them.
 */
#include "game/composition/game_behavior.h"

#include "engine/di/resolver.h"
#include "engine/graph/blackboard.h"
#include "engine/graph/graph_owner.h"
#include "engine/io/component_registry.h"
#include "game/composition/game_state_feature.h"
#include "game/flow/enemies_factory.h"
#include "game/flow/enemies_wave_feature.h"
#include "game/flow/levels_factory.h"
#include "game/flow/player_factory.h"
#include "game/services/camera_feature.h"
#include "game/services/cursor_feature.h"
#include "game/services/guid/guid_feature.h"
#include "game/services/music_feature.h"
#include "game/services/save_feature.h"
#include "game/services/sdk_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/level_end/lose_window_view_model.h"
#include "game/ui/level_end/won_window_view_model.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/ui/menu_overlay_window_view_model.h"
#include "game/ui/shop/weapons_upgrade_window_view_model.h"

namespace game {

// Each type asked for here needs a registration in the resolving scope; GameLifetimeScope makes
// them all.
void GameBehavior::Inject(engine::di::Resolver& resolver) {
  // Fields and types share their names, and inside the class the plain name means the field. The
  // game:: prefix reaches the type, and the call does not compile without it.
  GameStateFeature = &resolver.Resolve<game::GameStateFeature>();
  SaveFeature = &resolver.Resolve<game::SaveFeature>();
  CameraFeature = &resolver.Resolve<game::CameraFeature>();
  LevelsFactory = &resolver.Resolve<game::LevelsFactory>();
  PlayerFactory = &resolver.Resolve<game::PlayerFactory>();
  EnemiesFactory = &resolver.Resolve<game::EnemiesFactory>();
  CursorFeature = &resolver.Resolve<game::CursorFeature>();
  // Asked for by the class, not by IEnemiesWaveFeature; this works because the registration names
  // both.
  EnemiesWaveFeature = &resolver.Resolve<game::EnemiesWaveFeature>();
  MusicFeature = &resolver.Resolve<game::MusicFeature>();
  GuidFeature = &resolver.Resolve<game::GuidFeature>();
  SdkFeature = &resolver.Resolve<game::SdkFeature>();
  LoadingWindowViewModel = &resolver.Resolve<game::LoadingWindowViewModel>();
  HudWindowViewModel = &resolver.Resolve<game::HudWindowViewModel>();
  MenuOverlayWindowViewModel = &resolver.Resolve<game::MenuOverlayWindowViewModel>();
  MainMenuWindowViewModel = &resolver.Resolve<game::MainMenuWindowViewModel>();
  WeaponsUpgradeWindowViewModel = &resolver.Resolve<game::WeaponsUpgradeWindowViewModel>();
  LoseWindowViewModel = &resolver.Resolve<game::LoseWindowViewModel>();
  WonWindowViewModel = &resolver.Resolve<game::WonWindowViewModel>();
}

void GameBehavior::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<GameBehavior>("GameBehavior", [](GameBehavior& g, const engine::io::Reader& r) {
    // The strings are the keys used in scene data, so renaming one here means renaming it in the
    // scenes too.
    r.Need("BehaviourTreeOwner", g.BehaviourTreeOwner);
    r.Need("GlobalBlackboard", g.GlobalBlackboard);
  });
}

}  // namespace game
