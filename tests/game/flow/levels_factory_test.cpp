/*
 * Drives level loading, unloading and restarting frame by frame against small generated level
 * scenes, and checks what each request leaves behind. A test asks the factory for a load or the
 * feature for a next level or a restart, then steps the loop until a callback or a game state
 * shows that the work has ended. Scenes, handles, level counters, the saved level and the log are
 * then compared with what is expected. Counters and the save change within the request itself,
 * while scenes change over later frames, so the place of a check relative to the steps matters.
 */
#include "game/flow/levels_factory.h"
#include "engine/io/scene_loader.h"

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/di/scope.h"
#include "engine/di/scope_registry.h"
#include "game/flow/level_lifetime_scope.h"
#include "tests/game/flow/level_world.h"

namespace {

using game::GameState;

// Level ids count from zero and scene names from one, so id 9 gives "Level_10". The expectations
// below mix both: Spawn(2) goes with Loaded("Level_3").
TEST(LevelSceneName, CountsFromOne) {
  const struct {
    int levelId;
    const char* scene;
  } cases[] = {{0, "Level_1"}, {1, "Level_2"}, {9, "Level_10"}, {41, "Level_42"}};
  for (const auto& c : cases) EXPECT_EQ(game::LevelSceneName(c.levelId), c.scene) << c.levelId;
}

// The shown value is the load divided by 0.9 and capped at 1: 0.45 gives 0.5, while 0.95 would
// give about 1.06 and shows as 1.
TEST(LoadingProgress, TreatsNineTenthsAsFull) {
  const struct {
    float load;
    float shown;
  } cases[] = {{0.0f, 0.0f}, {0.45f, 0.5f}, {0.9f, 1.0f}, {0.95f, 1.0f}, {1.0f, 1.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(game::LoadingProgress(c.load), c.shown) << c.load;
}

// Gives each test a fresh world and three level scenes, ids 0 to 2, so id 3 is the first one
// without a scene.
class LevelsFactoryTest : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration, so the world's loop exists by the time
  // the levels are handed to its scenes.
  LevelsFactoryTest() : levels(3) { levels.Use(world.loop.scenes()); }

  // Loads a level as the flow does and steps until its callback has run.
  game::Level& Spawn(int levelId) {
    // The callback holds a reference to this local, so the stepping has to finish before the
    // function returns.
    bool loaded = false;
    world.factory->SpawnLevel(levelId, [&] { loaded = true; });
    EXPECT_TRUE(world.StepUntil([&] { return loaded; }));
    EXPECT_NE(world.factory->Level(), nullptr);
    return *world.factory->Level();
  }
  engine::Scene* Loaded(const char* name) { return world.loop.scenes().GetSceneByName(name); }

  test::LevelWorld world;
  test::MiniLevels levels;
};

TEST_F(LevelsFactoryTest, LoadsTheLevelWithProgressThenBuildsItsScopeUnderTheRootAndMakesItActive) {
  std::vector<float> shown;
  engine::rx::Subscription watch =
      world.loading->ProgressPersents.Subscribe([&](float p) { shown.push_back(p); });
  // Set first in the callback because a failed ASSERT_NE returns from the lambda at that point;
  // the wait below still ends and the failure is reported by itself.
  bool ready = false;
  world.factory->SpawnLevel(1, [&] {
    ready = true;
    game::Level* level = world.factory->Level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(&level->object().scene(), Loaded("Level_2"));
    EXPECT_EQ(world.loop.scenes().activeScene(), Loaded("Level_2"));
    auto* scope = engine::di::LifetimeScope::Find<game::LevelLifetimeScope>();
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(scope->built());
    // The level's scope must hang under the world's root scope, which lets the level resolve what
    // the root registers.
    EXPECT_EQ(scope->scope()->parentScope(), world.scope->scope());
    EXPECT_EQ(&scope->container().Resolve<game::Level>(), level);
  });
  EXPECT_EQ(Loaded("Level_2"), nullptr) << "the load begins on the next frame";
  ASSERT_TRUE(world.StepUntil([&] { return ready; }));
  // The whole sequence is compared, so a repeated, missing or out-of-order value fails as well as
  // a wrong one.
  EXPECT_EQ(shown, (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(Loaded("Level_1"), nullptr);
  // The parent is imposed only while the level loads.
  EXPECT_EQ(engine::Frame().Service<engine::di::ScopeRegistry>().imposedParent(), nullptr);
  EXPECT_FALSE(world.factory->IsBusy());
}

// With three scenes, id 3 would need "Level_4". The load falls back to id 0, the loop count goes
// from 2 to 3, and the corrected level is written to the save.
TEST_F(LevelsFactoryTest, ASavedLevelWithoutASceneWrapsToTheFirstAndCountsALoop) {
  world.LevelData().CurrentLevel.SetValue(3);
  world.LevelData().LevelsLoopsAmount.SetValue(2);
  Spawn(3);
  EXPECT_EQ(world.LevelData().CurrentLevel.Value(), 0);
  EXPECT_EQ(world.LevelData().LevelsLoopsAmount.Value(), 3);
  EXPECT_EQ(world.SavedCurrentLevel(), 0);
  EXPECT_NE(Loaded("Level_1"), nullptr);
}

// Id 2 is the last one with a scene, the boundary just below the wrap. The saved level reads -1 as
// long as nothing has been saved.
TEST_F(LevelsFactoryTest, ALevelThatHasASceneIsNotSaved) {
  Spawn(2);
  EXPECT_NE(Loaded("Level_3"), nullptr);
  EXPECT_EQ(world.SavedCurrentLevel(), -1);
}

TEST_F(LevelsFactoryTest, UnloadingLeavesEveryHandleToTheOldLevelEmpty) {
  game::Level& level = Spawn(0);
  // After the unload the plain reference `level` dangles. The Ref handles are what may still be
  // asked, since they turn empty when their object goes.
  engine::Ref<game::Level> held = &level;
  engine::Ref<game::EnemySpawner> spawner = level.EnemiesWavies.at(0).EnemiesSpawners.at(0);
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  ASSERT_TRUE(world.factory->GetLevelCameras(camera, virtualCamera));
  // Every handle has to be filled here, or the check that they are empty after the unload would
  // prove nothing.
  ASSERT_TRUE(camera && virtualCamera && spawner);

  bool unloaded = false;
  world.factory->UnloadLevel(0, [&] { unloaded = true; });
  ASSERT_TRUE(world.StepUntil([&] { return unloaded; }));
  EXPECT_EQ(Loaded("Level_1"), nullptr);
  EXPECT_EQ(world.factory->Level(), nullptr);
  EXPECT_FALSE(held || spawner || camera || virtualCamera);
  EXPECT_FALSE(world.factory->GetLevelCameras(camera, virtualCamera));
  // The active scene was the level's, so unloading must hand that role back to the root.
  EXPECT_EQ(world.loop.scenes().activeScene(), world.root);
}

// No frame is stepped between the request and the first checks: the counters go from 2 to 3 and
// from 5 to 6 and the save is written while the old scene is still loaded. Id 3 has no scene, yet
// it stays as it is here, because the wrap belongs to SpawnLevel.
TEST_F(LevelsFactoryTest, LoadNextLevelSavesBeforeUnloadingAndThenAsksForTheNextLoad) {
  world.LevelData().CurrentLevel.SetValue(2);
  world.LevelData().LevelsDoneForLeaderboard.SetValue(5);
  Spawn(2);
  world.feature->LoadNextLevel();
  EXPECT_EQ(world.LevelData().CurrentLevel.Value(), 3);
  EXPECT_EQ(world.LevelData().LevelsDoneForLeaderboard.Value(), 6);
  EXPECT_EQ(world.SavedCurrentLevel(), 3);
  EXPECT_NE(Loaded("Level_3"), nullptr) << "saved while the level is still there";
  // Stepping one frame at a time catches the very frame in which LoadLevel appears, and the old
  // scene must already be gone in it. The checks after the loop cover the case where ten frames
  // pass without that state.
  for (int frame = 0; frame < 10 && world.State() != GameState::LoadLevel; ++frame) {
    world.Step();
    if (world.State() == GameState::LoadLevel) {
      EXPECT_EQ(Loaded("Level_3"), nullptr);
    }
  }
  EXPECT_EQ(world.State(), GameState::LoadLevel);
  EXPECT_EQ(Loaded("Level_3"), nullptr);
}

TEST_F(LevelsFactoryTest, RestartSavesNothingAndTheLevelComesBackFresh) {
  world.LevelData().CurrentLevel.SetValue(1);
  game::Level& played = Spawn(1);
  engine::Ref<game::Level> old = &played;
  // Marks the played level with values a fresh one does not have, so a level that was kept or
  // reused would show them after the restart.
  played.CurrentWave = 2;
  played.SpawnedEnemies.resize(3);
  world.feature->RestartLevel();
  ASSERT_TRUE(world.StepUntil([&] { return world.State() == GameState::LoadLevel; }));
  EXPECT_EQ(world.SavedCurrentLevel(), -1);
  EXPECT_EQ(world.LevelData().CurrentLevel.Value(), 1);
  EXPECT_FALSE(old);

  // Reaching LoadLevel is a request for a load; the test carries it out itself, with the id the
  // feature reports.
  game::Level& again = Spawn(world.feature->GetCurrentLevelId());
  EXPECT_EQ(again.object().scene().name(), "Level_2");
  EXPECT_EQ(again.CurrentWave, 0);
  EXPECT_TRUE(again.SpawnedEnemies.empty());
}

// Four requests arrive and the first alone counts: the level goes from 0 to 1 and the leaderboard
// count ends at 1. The others come in the same frame, during the unload and after it.
TEST_F(LevelsFactoryTest, ARepeatedRequestNeitherSkipsALevelNorUnloadsTwice) {
  world.LevelData().CurrentLevel.SetValue(0);
  Spawn(0);
  engine::log::Capture log;
  world.feature->LoadNextLevel();
  world.feature->LoadNextLevel();  // the same tap, twice in a frame
  world.Step();
  world.feature->RestartLevel();  // while the unload runs
  ASSERT_TRUE(world.StepUntil([&] { return world.State() == GameState::LoadLevel; }));
  world.feature->LoadNextLevel();  // the level is gone; nothing to leave
  world.Step(3);
  EXPECT_EQ(world.LevelData().CurrentLevel.Value(), 1);
  EXPECT_EQ(world.LevelData().LevelsDoneForLeaderboard.Value(), 1);
  EXPECT_EQ(world.SavedCurrentLevel(), 1);
  EXPECT_TRUE(log.Contains("LoadNextLevel ignored"));
  EXPECT_TRUE(log.Contains("RestartLevel ignored"));
  // The late request has to be turned down before it gets as far as an unload, which would have
  // logged this text.
  EXPECT_FALSE(log.Contains("nothing to unload"));
}

TEST_F(LevelsFactoryTest, ARequestWhileALevelLoadsIsIgnored) {
  Spawn(0);
  bool loaded = false;
  world.factory->SpawnLevel(1, [&] { loaded = true; });
  // Two steps put the load under way, and the assertion after them makes sure it has not finished,
  // so the requests below really fall into it.
  world.Step(2);
  ASSERT_FALSE(loaded);
  engine::log::Capture log;
  world.feature->RestartLevel();
  world.feature->LoadNextLevel();
  ASSERT_TRUE(world.StepUntil([&] { return loaded; }));
  // Gives a request that was wrongly kept for later a few frames to show its effect.
  world.Step(3);
  EXPECT_TRUE(log.Contains("RestartLevel ignored: a level is loading or unloading"));
  EXPECT_TRUE(log.Contains("LoadNextLevel ignored: a level is loading or unloading"));
  EXPECT_NE(Loaded("Level_1"), nullptr);
  EXPECT_EQ(world.LevelData().CurrentLevel.Value(), 0);
  EXPECT_EQ(world.State(), GameState::None);
}

TEST_F(LevelsFactoryTest, ALevelLoadedUnderTheRootDoesNotBootTheRoot) {
  Spawn(0);
  world.Step(5);
  EXPECT_EQ(world.loop.scenes().GetSceneByName("_Root"), world.root);
  // The root and the level. A level that booted the root would load it as a single scene and
  // replace both, as LevelBoot shows for a level opened alone.
  EXPECT_EQ(world.loop.scenes().sceneCount(), 2);
}

// The start-up check passed every level, so a level that fails later means the disk changed under the
// game: it says why, closes the loading window and quits with 1 instead of waiting forever.
TEST(LevelsFactory, ALevelThatNoLongerLoadsClosesTheLoadingWindowAndQuitsWithOne) {
  test::MiniLevels levels(3);
  const struct {
    const char* name;
    std::string text;
    const char* error;
  } cases[] = {
      {"unreadable", "{\"objects\": [", "Level_2.json: not valid JSON"},
      {"no wave",
       [] {
         // Valid JSON whose first component, the level, has an empty wave list, so it gets past
         // the parser and fails on its content.
         nlohmann::json doc = nlohmann::json::parse(test::MiniLevels::Scene());
         doc["objects"][0]["components"][0]["EnemiesWavies"] = nlohmann::json::array();
         return doc.dump();
       }(),
       "Level_2.json: Level.EnemiesWavies: the level has no wave"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::LevelWorld game;
    // The order matters: the levels are handed over while Level_2.json is still good, and the file
    // is overwritten afterwards. The temporary stream closes at the end of its statement, so the
    // text is on disk before the load.
    levels.Use(game.loop.scenes());
    std::ofstream(levels.dir / "Level_2.json") << c.text;
    engine::log::SetConsoleEnabled(false);
    engine::log::Capture log;
    // Opened first so that finding it closed at the end means the failure closed it.
    game.loading->Open();
    bool loaded = false;
    game.factory->SpawnLevel(1, [&] { loaded = true; });
    EXPECT_TRUE(game.StepUntil([&] { return game.loop.context().quitCode.has_value(); }));
    engine::log::SetConsoleEnabled(true);
    EXPECT_EQ(game.loop.context().quitCode, 1);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(game.loading->IsOpend.Value());
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, c.error));
    EXPECT_TRUE(log.Contains(engine::log::Level::Error, "the game stops"));
    EXPECT_FALSE(game.factory->IsBusy());
    // The files outlive each round, so the good scene is put back before the next case hands them
    // to a new world.
    std::ofstream(levels.dir / "Level_2.json") << test::MiniLevels::Scene();
  }
}

// Counters read from a save may sit at the end of the int range: the wrap and the next level stop there.
TEST_F(LevelsFactoryTest, CountersAtTheEndOfTheIntRangeStayThere) {
  // The wrap still happens, from 3 to 0, but the loop count cannot grow: INT_MAX + 1 would be
  // signed overflow, which is undefined in C++.
  world.LevelData().CurrentLevel.SetValue(3);  // one past the last of three
  world.LevelData().LevelsLoopsAmount.SetValue(INT_MAX);
  Spawn(3);
  EXPECT_EQ(world.LevelData().CurrentLevel.Value(), 0);
  EXPECT_EQ(world.LevelData().LevelsLoopsAmount.Value(), INT_MAX);

  world.LevelData().LevelsDoneForLeaderboard.SetValue(INT_MAX);
  world.feature->LoadNextLevel();
  ASSERT_TRUE(world.StepUntil([&] { return world.State() == GameState::LoadLevel; }));
  EXPECT_EQ(world.LevelData().CurrentLevel.Value(), 1);
  EXPECT_EQ(world.LevelData().LevelsDoneForLeaderboard.Value(), INT_MAX);
  EXPECT_EQ(Loaded("Level_1"), nullptr) << "the level just played is unloaded";
}

// The text of a SceneName names the scene. The enumeration has no members, so a value's text is its number.
TEST_F(LevelsFactoryTest, CreateSceneByTypeRequestsTheLoadAndCallsBackAtOnce) {
  std::ofstream(levels.dir / "7.json") << R"({"objects": [{"name": "Seven"}]})";
  std::vector<std::string> names = levels.names;
  names.push_back("7");
  world.loop.scenes().SetBuildList(names, levels.dir.string());

  // Adds 1 for scene 7 and 100 for scene 8, so a single number tells which callbacks ran and how
  // often.
  int called = 0;
  world.factory->CreateSceneByType(static_cast<game::SceneName>(7), [&] {
    ++called;
    EXPECT_EQ(Loaded("7"), nullptr) << "the callback does not wait for the load";
    EXPECT_TRUE(world.loop.scenes().busy());
  });
  world.factory->CreateSceneByType(static_cast<game::SceneName>(8), [&] { called += 100; });
  EXPECT_EQ(called, 0) << "the routine's one step runs on the next frame";
  world.Step();
  EXPECT_EQ(called, 1) << "a name without a scene does nothing";
  ASSERT_TRUE(world.StepUntil([&] { return Loaded("7") != nullptr; }));
  EXPECT_NE(Loaded("7")->Find("Seven"), nullptr);
  EXPECT_EQ(engine::Frame().Service<engine::di::ScopeRegistry>().imposedParent(), nullptr);
}

// Without a root scene loaded, the level brings it in. This root is a stand-alone scene with one
// object, "Booted", whose presence shows that the file written here was the one loaded.
TEST(LevelBoot, ALevelOpenedAloneLoadsTheRootSceneInItsPlace) {
  test::MiniLevels levels(1);
  std::ofstream(levels.dir / "_Root.json") << R"({"objects": [{"name": "Booted"}]})";
  engine::Loop loop;
  // The level's component types must be registered before its scene is read, as no LevelWorld does
  // it here.
  test::RegisterLevelComponents(loop.context().Service<engine::io::SceneLoader>().registry());
  loop.context().assets.SetRoot(HC_ASSETS_DIR);
  loop.scenes().SetBuildList({"_Root", "Level_1"}, levels.dir.string());
  loop.scenes().LoadSceneNow("Level_1");
  for (int i = 0; i < 10 && !loop.scenes().GetSceneByName("_Root"); ++i) loop.Step(test::LevelWorld::kDt);
  ASSERT_NE(loop.scenes().GetSceneByName("_Root"), nullptr);
  EXPECT_EQ(loop.scenes().GetSceneByName("Level_1"), nullptr) << "a single load replaces the level";
  EXPECT_EQ(loop.scenes().activeScene()->name(), "_Root");
  EXPECT_NE(loop.scenes().activeScene()->Find("Booted"), nullptr);
}

}  // namespace
