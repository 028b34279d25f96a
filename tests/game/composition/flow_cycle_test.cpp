// The game's top-level cycle on the authored flow graph in the real root scene: which task runs for which
// state, once per entry, in step order, and when the graph sees a state written.
#include <gtest/gtest.h>

#include "game/characters/input/i_player_input.h"
#include "game/characters/player_character_facade.h"
#include "tests/game/composition/flow_fixture.h"

namespace {

using game::GameState;
using game::GlobalBackboardType;
using Journal = test::FlowFixture::Journal;

// The first pre-start of a run: the loading window gives way to the menu overlay on the main menu.
const Journal kMainMenu = {"full screen",    "to main menu", "menu music",
                           "loading hidden", "menu shown",   "main menu shown"};
// Play pressed: the level's cameras and music, the menu windows gone, the HUD up.
const Journal kStartLevel = {"full screen",
                             "level cameras",
                             "level music",
                             "menu hidden",
                             "main menu hidden",
                             "hud shown",
                             "IsFirstTimeLevelStartedDone true",
                             "state StartLevel"};
// A level load begins: the HUD's crosshair and touch area hidden for the level to come.
const Journal kLoadBegins = {"crosshair off", "aim area off", "root camera hidden", "level load"};
const Journal kReloadBegins = {"crosshair off", "aim area off", "level load", "loading shown"};

Journal Then(Journal a, const Journal& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The frame after the start: the spawned player's graph begins its run to the first cover, without the
// crosshair and the aim area.
const Journal kPlayerRuns = {"crosshair off", "aim area off"};

struct FlowCycle : test::FlowFixture {
  // Start-up through to the menu of the first level.
  void ToPreStart() {
    StartUp();
    Play({{{}, {"loading shown", "IsGameLoaded true", "state LoadLevel"}}, {{}, kLoadBegins}});
    EXPECT_EQ(FinishLevelLoad(), Journal{"state PreStartLevel"});
    Play({{{}, Then(kMainMenu, {"saved", "leaderboard 0"})}});
  }
};

}  // namespace

TEST_F(FlowCycle, NothingRunsBeforeTheGraphIsStarted) {
  states().SwitchGameState(GameState::LoadGame);
  Play({{{}, {"state LoadGame"}}, {{}, {}}});
  EXPECT_FALSE(Flag(GlobalBackboardType::IsGameLoaded));
  EXPECT_FALSE(loading().IsOpend.Value());
  EXPECT_EQ(probe->loadGame, nullptr);
}

TEST_F(FlowCycle, EachStateRunsItsTaskOnceOnEveryEntryAndNothingRunsOnNoneOrRunLevel) {
  ToPreStart();
  Play({
      {{}, {}},  // the menu task stays; nothing runs it again
      {GameState::StartLevel, kStartLevel},
      {{}, Then(kPlayerRuns, {"cursor locked"})},  // a cursor request takes effect a frame later
      {{}, {}},
      {GameState::LoseLevel, {"hud hidden", "state LoseLevel"}},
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
  // Play took the cameras of the level that loaded.
  ASSERT_NE(levels().Level(), nullptr);
  EXPECT_EQ(camera().Camera.Get(), levels().Level()->Camera.Get());
}

TEST_F(FlowCycle, LoadGameRunsOncePerRunAndEveryLevelLoadEndsItselfIntoTheMenu) {
  ToPreStart();
  Play({{GameState::StartLevel, kStartLevel},
        {GameState::WonLevel, Then(kPlayerRuns, {"hud hidden", "cursor locked", "state WonLevel"})},
        {{}, {"cursor free"}}});
  // The won window's next-level button: the level counts as done, the old level unloads, the next loads.
  level().LoadNextLevel();
  EXPECT_EQ(FinishLevelUnload(), (Journal{"saved", "state LoadLevel"}));
  Play({{{}, kReloadBegins}});
  game::LoadLevelAction* load = probe->pending;
  EXPECT_TRUE(load->isRunning());  // the load takes its time; the task keeps running
  EXPECT_EQ(FinishLevelLoad(), Journal{"state PreStartLevel"});  // written by the loader's callback
  EXPECT_FALSE(load->isRunning());  // ended itself, not left for the graph to interrupt
  EXPECT_EQ(levels().Level()->object().scene().name(), "Level_2");
  Play({{{},
         {"full screen", "to shop", "menu music", "loading hidden", "menu shown", "saved", "leaderboard 1"}},
        {{}, {"to shop"}}});  // the second level's upgrade guide opens the shop a frame later
  EXPECT_TRUE(Flag(GlobalBackboardType::IsGameLoaded));
  EXPECT_EQ(probe->loads, 2);
}

TEST_F(FlowCycle, ALevelLoadThatFinishesAfterTheFlowMovedOnChangesNothing) {
  StartUp();
  Play({{{}, {"loading shown", "IsGameLoaded true", "state LoadLevel"}}, {{}, kLoadBegins}});
  game::LoadLevelAction* load = probe->pending;
  Play({{GameState::RunLevel, {"state RunLevel"}}});
  EXPECT_FALSE(load->isRunning());  // the graph interrupted it
  EXPECT_EQ(FinishLevelLoad(), Journal{});
  EXPECT_EQ(state(), GameState::RunLevel);
  Play({{{}, {}}});
}

TEST_F(FlowCycle, AStateWrittenByATaskIsSeenAtTheNextEvaluationAfterTheTasksOwnSteps) {
  StartUp();
  // LoadGame sets its flag, writes LoadLevel and ends, all in its frame; the level load begins only in the
  // next one.
  Play({{{}, {"loading shown", "IsGameLoaded true", "state LoadLevel"}}});
  ASSERT_NE(probe->loadGame, nullptr);
  EXPECT_FALSE(probe->loadGame->isRunning());
  Play({{{}, kLoadBegins}});
  // The loader's callback writes PreStartLevel in its frame, after the graph's evaluation; the menu task
  // runs at the next one.
  EXPECT_EQ(FinishLevelLoad(), Journal{"state PreStartLevel"});
  EXPECT_EQ(levels().Level()->object().scene().name(), "Level_1");
  Play({{{}, Then(kMainMenu, {"saved", "leaderboard 0"})}});
}

TEST_F(FlowCycle, TheFirstPreStartOfARunShowsTheMainMenuAndEveryLaterOneTheShop) {
  ToPreStart();
  EXPECT_FALSE(Flag(GlobalBackboardType::IsFirstTimeLevelStartedDone));  // main menu
  EXPECT_TRUE(mainMenu().IsOpend.Value());
  Play({{GameState::StartLevel, kStartLevel},
        {GameState::LoseLevel, Then(kPlayerRuns, {"hud hidden", "cursor locked", "state LoseLevel"})},
        {{}, {"cursor free"}}});
  // No thanks: the same level again.
  level().RestartLevel();
  EXPECT_EQ(FinishLevelUnload(), Journal{"state LoadLevel"});
  Play({{{}, kReloadBegins}});
  EXPECT_EQ(FinishLevelLoad(), Journal{"state PreStartLevel"});
  Play({{{}, {"full screen", "to shop", "menu music", "loading hidden", "menu shown", "saved"}}});
  EXPECT_TRUE(Flag(GlobalBackboardType::IsFirstTimeLevelStartedDone));  // the shop
  EXPECT_FALSE(mainMenu().IsOpend.Value());
  EXPECT_TRUE(overlay().IsOpend.Value());
}

// The won level stops the input of the player the level spawned before the won window opens.
TEST_F(FlowCycle, AWonLevelLocksTheSpawnedPlayersInput) {
  ToPreStart();
  Play({{GameState::StartLevel, kStartLevel}});
  game::PlayerCharacterFacade* player = levels().Level()->SpanwedPlayerFacade.Get();
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->PlayerInput->IsInputLocked());
  Play({{GameState::WonLevel, Then(kPlayerRuns, {"hud hidden", "cursor locked", "state WonLevel"})}});
  EXPECT_TRUE(player->PlayerInput->IsInputLocked());
}
