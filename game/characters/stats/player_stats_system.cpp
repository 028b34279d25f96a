/*
 * Runs the shared kill and revive steps first, then adds what concerns the player: a switch of the
 * game state to LoseLevel after a kill, a cursor lock request after a revive.
 */
#include "game/characters/stats/player_stats_system.h"

#include "engine/di/resolver.h"
#include "game/composition/game_state_feature.h"
#include "game/services/cursor_feature.h"

namespace game {

void PlayerStatsSystem::Inject(engine::di::Resolver& resolver) {
  CharacterStatsSystem::Inject(resolver);
  _stateFeature = &resolver.Resolve<GameStateFeature>();
  _cursorFeature = &resolver.Resolve<CursorFeature>();
}

void PlayerStatsSystem::Kill(const std::shared_ptr<DamageData>& damageData) {
  CharacterStatsSystem::Kill(damageData);
  _stateFeature->SwitchGameState(GameState::LoseLevel);
}

void PlayerStatsSystem::Revive() {
  CharacterStatsSystem::Revive();
  _cursorFeature->LockCursor();
}

}  // namespace game
