/*
 * Gives the rest of the game typed access to the flow graph's blackboard. Enum values serve as
 * variable keys through EnumName, so each enumerator's name must match a variable authored in the
 * blackboard. Failed reads and writes are logged and never thrown, and a failed read yields a
 * default.
 */
#include "game/composition/game_state_feature.h"

#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "engine/graph/blackboard.h"
#include "game/composition/game_behavior.h"

namespace game {

namespace {

// The variables are authored data; a missing one or one of another type stops the cycle, so say which.
void ReportBadVariable(GlobalBackboardType type, const char* want) {
  engine::log::Error("global blackboard: no {} variable '{}'", want, EnumName(type));
}

}  // namespace

void GameStateFeature::Inject(engine::di::Resolver& resolver) {
  _gameBehavior = &resolver.Resolve<GameBehavior>();
}

// Fetched anew on each call, so Inject must have run before any read or write.
engine::graph::Variables& GameStateFeature::variables() const {
  return _gameBehavior->GlobalBlackboard->variables();
}

void GameStateFeature::SwitchGameState(GameState gameState) {
  SetGameStateVariable(GlobalBackboardType::CurrentGameState, gameState);
}

void GameStateFeature::SetGameBoolVariable(GlobalBackboardType globalBackboardType, bool value) {
  // A refused write is only logged; the caller gets no sign of it.
  if (!variables().Set(EnumName(globalBackboardType), value)) ReportBadVariable(globalBackboardType, "bool");
}

bool GameStateFeature::GetGameBoolVariable(GlobalBackboardType globalBackboardType) const {
  std::optional<bool> value = variables().Get<bool>(EnumName(globalBackboardType));
  if (!value) ReportBadVariable(globalBackboardType, "bool");
  // The fallback looks the same to the caller as a stored false; only the log tells them apart.
  return value.value_or(false);
}

GameState GameStateFeature::GetGameStateVariable(GlobalBackboardType globalBackboardType) const {
  std::optional<GameState> value = variables().Get<GameState>(EnumName(globalBackboardType));
  if (!value) ReportBadVariable(globalBackboardType, "GameState");
  return value.value_or(GameState::None);
}

void GameStateFeature::SetGameStateVariable(GlobalBackboardType globalBackboardType, GameState gameState) {
  if (!variables().Set(EnumName(globalBackboardType), gameState))
    ReportBadVariable(globalBackboardType, "GameState");
}

}  // namespace game
