/*
 * Carries out the two ways of leaving a lost level. No thanks restarts the level and closes the
 * window at once. Revive goes through a rewarded video first: the player is remembered at the
 * request and compared with the current one when the reward arrives, and only a match reaches
 * Revive.
 */
#include "game/ui/level_end/lose_window_view_model.h"

#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/composition/game_state_feature.h"
#include "game/flow/level.h"
#include "game/flow/level_feature.h"
#include "game/flow/levels_factory.h"
#include "game/services/sdk_feature.h"
#include "game/services/sound_factory.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/level_end/lose_window_view.h"

namespace game {

namespace {
// Yields null both when there is no level and when the level has no player, so callers need a
// single check.
PlayerCharacterFacade* SpawnedPlayer(const LevelsFactory& levels) {
  const Level* level = levels.Level();
  return level ? level->SpanwedPlayerFacade.Get() : nullptr;
}
}  // namespace

void LoseWindowViewModel::Inject(engine::di::Resolver& resolver) {
  _sdkFeature = &resolver.Resolve<SdkFeature>();
  _levelFeature = &resolver.Resolve<LevelFeature>();
  _hudWindowViewModel = &resolver.Resolve<HudWindowViewModel>();
  _levelsFactory = &resolver.Resolve<LevelsFactory>();
  _soundFactory = &resolver.Resolve<SoundFactory>();
  _gameStateFeature = &resolver.Resolve<GameStateFeature>();
}

void LoseWindowViewModel::Init() {
  _subscriptions.Dispose();
  _subscriptions.Add(ReviveCommand.Subscribe([this] { RequestRevive(); }));
  _subscriptions.Add(NoThanksCommand.Subscribe([this] {
    _levelFeature->RestartLevel();
    _soundFactory->CreateSoundByName(SoundName::ButtonClick_1, 1.0f);
    Close();
  }));
  // The view comes last, so its buttons go live only once both commands have their handlers.
  _view->Init();
}

void LoseWindowViewModel::RequestRevive() {
  // The reward belongs to the player that died: not to one destroyed since, nor to the next level's.
  engine::Ref<PlayerCharacterFacade> died = SpawnedPlayer(*_levelsFactory);
  _sdkFeature->ShowRewardVideo(0, _rewards.Request([this, died] {
    // A null here means the player was destroyed during the video, or that there was none at the
    // request. The comparison then rules out a new player that has taken its place.
    PlayerCharacterFacade* player = died.Get();
    if (player && player == SpawnedPlayer(*_levelsFactory)) Revive();
  }));
}

void LoseWindowViewModel::Revive() {
  PlayerCharacterFacade* player = SpawnedPlayer(*_levelsFactory);
  // Returns before anything changes, so without a player or its stats the window stays open and
  // the game state stays as it was.
  if (!player || !player->StatsSystem) return;
  player->StatsSystem->Revive();
  // The HUD is optional here: if it is gone, the revive still completes.
  if (HudWindowViewModel* hud = _hudWindowViewModel.Get()) hud->Open();
  Close();
  // Out of LoseLevel, so the next death of the revived player is a new loss that opens this window again.
  _gameStateFeature->SwitchGameState(GameState::RunLevel);
}

void LoseWindowViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<LoseWindowViewModel>(
      "LoseWindowViewModel",
      [](LoseWindowViewModel& c, const engine::io::Reader& r) { r.Need("_view", c._view); });
}

}  // namespace game
