// The game's top-level cycle on the authored flow graph: which task runs for which state, once per entry,
// in step order, and when the graph sees a state written.
#include <gtest/gtest.h>

#include "tests/game/composition/flow_fixture.h"

namespace {

using game::GameState;
using game::GlobalBackboardType;

struct FlowCycle : test::FlowFixture {
  // Start-up through to the menu of the first level.
  void ToPreStart() {
    StartUp();
    Play({{{}, {"IsGameLoaded true", "state LoadLevel"}}, {{}, {"root camera hidden", "level load"}}});
    FinishLevelLoad();
    Play({{{}, {"full screen", "menu music", "saved", "leaderboard 0", "state PreStartLevel"}}});
  }
};

}  // namespace

TEST_F(FlowCycle, NothingRunsBeforeTheGraphIsStarted) {
  states().SwitchGameState(GameState::LoadGame);
  Play({{{}, {"state LoadGame"}}, {{}, {}}});
  EXPECT_FALSE(Flag(GlobalBackboardType::IsGameLoaded));
}

TEST_F(FlowCycle, EachStateRunsItsTaskOnceOnEveryEntryAndNothingRunsOnNoneOrRunLevel) {
  ToPreStart();
  Play({
      {{}, {}},  // the menu task stays; nothing runs it again
      {GameState::StartLevel,
       {"level cameras", "level music", "full screen", "IsFirstTimeLevelStartedDone true",
        "state StartLevel"}},
      {{}, {"cursor locked"}},  // a cursor request takes effect a frame later
      {{}, {}},
      {GameState::LoseLevel, {"state LoseLevel"}},
      {{}, {"cursor free"}},
      {GameState::LoseLevel, {}},                 // the same value again is no new entry
      {GameState::RunLevel, {"state RunLevel"}},  // a revive completes
      {{}, {}},
      {GameState::LoseLevel, {"state LoseLevel"}},  // so the next death opens the lost window again
      {{}, {"cursor free"}},
      {GameState::WonLevel, {"state WonLevel"}},
      {{}, {"cursor free"}},
      {{}, {}},
  });
}

TEST_F(FlowCycle, LoadGameRunsOncePerRunAndEveryLevelLoadEndsItselfIntoTheMenu) {
  ToPreStart();
  Play({{GameState::StartLevel,
         {"level cameras", "level music", "full screen", "IsFirstTimeLevelStartedDone true",
          "state StartLevel"}},
        {GameState::WonLevel, {"cursor locked", "state WonLevel"}},
        {{}, {"cursor free"}},
        // The won window closed and the old level unloaded: the next level loads.
        {GameState::LoadLevel, {"level load", "state LoadLevel"}},
        {{}, {}},
        {{}, {}}});  // the load takes its time; the task keeps running
  save.GetLevelSaveData().LevelsDoneForLeaderboard.SetValue(1);
  game::LoadLevelAction* load = loader.pending;
  FinishLevelLoad();
  EXPECT_FALSE(load->isRunning());               // ended itself, not left for the graph to interrupt
  EXPECT_EQ(state(), GameState::PreStartLevel);  // written at once by the loader's callback
  Play({{{}, {"full screen", "menu music", "saved", "leaderboard 1", "state PreStartLevel"}}, {{}, {}}});
  EXPECT_TRUE(Flag(GlobalBackboardType::IsGameLoaded));
  EXPECT_EQ(loader.loads, 2);
}

TEST_F(FlowCycle, ALevelLoadThatFinishesAfterTheFlowMovedOnChangesNothing) {
  StartUp();
  Play({{{}, {"IsGameLoaded true", "state LoadLevel"}}, {{}, {"root camera hidden", "level load"}}});
  game::LoadLevelAction* load = loader.pending;
  Play({{GameState::RunLevel, {"state RunLevel"}}});
  load->OnLoad();
  EXPECT_EQ(state(), GameState::RunLevel);
  Play({{{}, {}}});
}

TEST_F(FlowCycle, AStateWrittenByATaskIsSeenAtTheNextEvaluationAfterTheTasksOwnSteps) {
  StartUp();
  // LoadGame sets its flag, writes LoadLevel and ends, all in its frame; the level load begins only in the
  // next one.
  Play({{{}, {"IsGameLoaded true", "state LoadLevel"}}});
  ASSERT_NE(loader.loadGame, nullptr);
  EXPECT_FALSE(loader.loadGame->isRunning());
  Play({{{}, {"root camera hidden", "level load"}}});
  // The loader's callback writes PreStartLevel between frames; the menu task runs at the next evaluation.
  FinishLevelLoad();
  EXPECT_EQ(state(), GameState::PreStartLevel);
  Play({{{}, {"full screen", "menu music", "saved", "leaderboard 0", "state PreStartLevel"}}});
}

TEST_F(FlowCycle, TheFirstPreStartOfARunShowsTheMainMenuAndEveryLaterOneTheShop) {
  ToPreStart();
  EXPECT_FALSE(Flag(GlobalBackboardType::IsFirstTimeLevelStartedDone));  // main menu
  Play({{GameState::StartLevel,
         {"level cameras", "level music", "full screen", "IsFirstTimeLevelStartedDone true",
          "state StartLevel"}},
        {GameState::LoseLevel, {"cursor locked", "state LoseLevel"}},
        {{}, {"cursor free"}},
        // No thanks: the same level again.
        {GameState::LoadLevel, {"level load", "state LoadLevel"}}});
  FinishLevelLoad();
  Play({{{}, {"full screen", "menu music", "saved", "state PreStartLevel"}}});
  EXPECT_TRUE(Flag(GlobalBackboardType::IsFirstTimeLevelStartedDone));  // the shop
}
