/*
 * Carries out requests to leave the current level, each let through or dropped by CanChangeLevel.
 * Next and restart both hand LevelsFactory::UnloadLevel a callback that switches the flow to
 * LoadLevel after the unloading; only the next-level request raises the saved level number first.
 * That number lives in the save data, with no copy kept here.
 */
#include "game/flow/level_feature.h"

#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "game/composition/game_state_feature.h"
#include "game/flow/levels_factory.h"
#include "game/services/save_feature.h"
#include "game/tools/saturating.h"

namespace game {

void LevelFeature::Inject(engine::di::Resolver& resolver) {
  _levelsFactory = &resolver.Resolve<LevelsFactory>();
  _saveFeature = &resolver.Resolve<SaveFeature>();
  _gameStateFeature = &resolver.Resolve<GameStateFeature>();
}

bool LevelFeature::CanChangeLevel(std::string_view request) const {
  if (_levelsFactory->IsBusy()) {
    engine::log::Warning("{} ignored: a level is loading or unloading", request);
    return false;
  }
  if (!_levelsFactory->Level()) {
    engine::log::Warning("{} ignored: no level is loaded", request);
    return false;
  }
  return true;
}

void LevelFeature::LoadNextLevel() {
  if (!CanChangeLevel("LoadNextLevel")) return;
  LevelSaveData& data = _saveFeature->GetLevelSaveData();
  // Read before the number is raised, because the scene to unload is the old one: at level 3,
  // `played` stays 3 while the save data moves to 4.
  const int played = data.CurrentLevel.Value();
  data.CurrentLevel.SetValue(SaturatingAdd(played, 1));
  data.LevelsDoneForLeaderboard.SetValue(SaturatingAdd(data.LevelsDoneForLeaderboard.Value(), 1));
  _saveFeature->SaveGame();
  // The saved level may now have no scene; the next load wraps it.
  _levelsFactory->UnloadLevel(
      played, [gameState = _gameStateFeature] { gameState->SwitchGameState(GameState::LoadLevel); });
}

void LevelFeature::RestartLevel() {
  if (!CanChangeLevel("RestartLevel")) return;
  // Nothing has raised the number on this path, so the current id still names the level to unload.
  _levelsFactory->UnloadLevel(GetCurrentLevelId(), [gameState = _gameStateFeature] {
    gameState->SwitchGameState(GameState::LoadLevel);
  });
}

void LevelFeature::UnloadLevel() {
  if (!CanChangeLevel("UnloadLevel")) return;
  _levelsFactory->UnloadLevel(GetCurrentLevelId());
}

int LevelFeature::GetCurrentLevelId() const { return _saveFeature->GetLevelSaveData().CurrentLevel.Value(); }

}  // namespace game
