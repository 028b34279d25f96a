/*
 * Turns the platform's ready signal into a running game. Initialize subscribes to InitDone and
 * Start then calls Init, so Initialize has to run first: a signal raised from within Init would
 * otherwise find no listener. The signal leads through StartGame to a coroutine that does its
 * setup in one go, waits a single frame and then writes the first state.
 */
#include "game/composition/game_starter.h"

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "engine/graph/graph_owner.h"
#include "game/composition/game_behavior.h"
#include "game/composition/game_state_feature.h"
#include "game/services/music_feature.h"
#include "game/services/save_feature.h"
#include "game/services/sdk_feature.h"

namespace game {

void GameStarter::Inject(engine::di::Resolver& resolver) {
  _sdkFeature = &resolver.Resolve<SdkFeature>();
  _saveFeature = &resolver.Resolve<SaveFeature>();
  _gameBehavior = &resolver.Resolve<GameBehavior>();
  _musicFeature = &resolver.Resolve<MusicFeature>();
}

void GameStarter::Initialize() {
  _sdkFeature->InitDone.Add([this] { StartGame(); });
}

void GameStarter::Start() { _sdkFeature->Init(); }

// On the shared runner: nothing stops it, and nobody waits for it.
void GameStarter::StartGame() { engine::Frame().routines.Start(StartGameIE()); }

engine::Routine GameStarter::StartGameIE() {
  engine::log::Info("Start Game");
  _saveFeature->LoadGame();
  _musicFeature->Init();
  // Without a graph owner only the graph start is skipped; the routine still goes on to write the
  // state.
  if (engine::graph::GraphOwner* owner = _gameBehavior->BehaviourTreeOwner.Get()) owner->StartGraph();
  co_await engine::NextFrame{};
  _gameBehavior->GameStateFeature->SwitchGameState(GameState::LoadGame);
}

}  // namespace game
