/*
 * Checks that the game state feature reads and writes the blackboard's variables through enum
 * members, each standing for the variable of the same name. The fixture puts a behavior and a
 * blackboard on one object, links them, and resolves the feature from a small scope that knows
 * only the behavior. Tests add variables straight to the board, call the feature, then look at the
 * board and the captured log. Variables have to be added before the feature is used, since it
 * creates none itself.
 */
#include "game/composition/game_state_feature.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/scope.h"
#include "engine/graph/blackboard.h"
#include "game/composition/game_behavior.h"

namespace {

using engine::graph::VarType;
using game::GameState;
using game::GlobalBackboardType;

struct GameStateFeatureTest : ::testing::Test {
  engine::log::Capture log;
  engine::Loop loop;
  engine::Scene& root = loop.scenes().CreateScene("_Root");
  engine::Object& object = engine::CreateObject("GameBehavior");
  game::GameBehavior& behavior = object.AddComponent<game::GameBehavior>();
  engine::graph::Blackboard& board = object.AddComponent<engine::graph::Blackboard>();
  std::unique_ptr<engine::di::Scope> scope;

  GameStateFeatureTest() {
    // The only link between the feature and the board: the scope is given the behavior, not the
    // blackboard.
    behavior.GlobalBlackboard = &board;
    engine::di::Builder b;
    b.RegisterInstance(behavior);
    b.Register<game::GameStateFeature>(engine::di::Lifetime::Singleton);
    scope = std::make_unique<engine::di::Scope>(std::move(b), nullptr, "Root");
    scope->Build();
  }
  // Runs before any member is destroyed, so the scope is disposed while the behavior and the loop
  // still exist.
  ~GameStateFeatureTest() override { scope->Dispose(); }

  // Registered as a Singleton, so repeated calls within a test reach the same feature.
  game::GameStateFeature& feature() { return scope->Resolve<game::GameStateFeature>(); }
  engine::graph::Variables& vars() { return board.variables(); }
};

}  // namespace

TEST_F(GameStateFeatureTest, ReadsAndWritesTheVariablesNamedByTheMembersAtOnce) {
  vars().Add("CurrentGameState", VarType::Int);
  vars().Add("IsGameLoaded", VarType::Bool);
  vars().Add("IsFirstTimeLevelStartedDone", VarType::Bool);

  feature().SwitchGameState(GameState::StartLevel);
  EXPECT_EQ(vars().Get<int>("CurrentGameState"), 4);  // the member's value, not its text
  EXPECT_EQ(feature().GetGameStateVariable(GlobalBackboardType::CurrentGameState), GameState::StartLevel);

  feature().SetGameStateVariable(GlobalBackboardType::CurrentGameState, GameState::WonLevel);
  EXPECT_EQ(vars().Get<int>("CurrentGameState"), 7);

  feature().SetGameBoolVariable(GlobalBackboardType::IsFirstTimeLevelStartedDone, true);
  EXPECT_EQ(vars().Get<bool>("IsFirstTimeLevelStartedDone"), true);
  // The flag that was not named keeps its default, so a write reaches one variable only.
  EXPECT_EQ(vars().Get<bool>("IsGameLoaded"), false);
  EXPECT_TRUE(feature().GetGameBoolVariable(GlobalBackboardType::IsFirstTimeLevelStartedDone));
  EXPECT_FALSE(feature().GetGameBoolVariable(GlobalBackboardType::IsGameLoaded));
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(GameStateFeatureTest, AMissingOrMistypedVariableChangesNothingAndIsReportedByName) {
  engine::log::SetConsoleEnabled(false);
  vars().Add("CurrentGameState", VarType::Bool);  // authored with the wrong type
  feature().SwitchGameState(GameState::LoadGame);
  EXPECT_EQ(vars().Get<bool>("CurrentGameState"), false);
  // A failed read falls back to None for a state and to false for a flag, so callers cannot tell
  // it from a real value except by the log.
  EXPECT_EQ(feature().GetGameStateVariable(GlobalBackboardType::CurrentGameState), GameState::None);
  feature().SetGameBoolVariable(GlobalBackboardType::IsGameLoaded, true);
  EXPECT_FALSE(feature().GetGameBoolVariable(GlobalBackboardType::IsGameLoaded));
  EXPECT_EQ(vars().size(), 1u);  // nothing added behind the author's back
  engine::log::SetConsoleEnabled(true);
  // These errors were logged while the console was off: the capture records them regardless.
  EXPECT_TRUE(
      log.Contains(engine::log::Level::Error, "global blackboard: no GameState variable 'CurrentGameState'"));
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "global blackboard: no bool variable 'IsGameLoaded'"));
}
