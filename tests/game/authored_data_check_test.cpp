/*
 * Runs the data check and then a normal boot on the same loop, so anything the check left behind
 * would show in the scene counts or upset the boot.
 */
#include "game/authored_data_check.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "game/boot.h"
#include "game/composition/game_lifetime_scope.h"
#include "tests/engine/save/save_dir.h"

namespace {

// The game's own data passes, the check leaves no scene behind, and the game then boots as usual.
TEST(AuthoredDataCheck, TheGamesOwnDataPassesAndLeavesNothingLoaded) {
  test::SaveDir dir;
  engine::log::Capture log;
  engine::Loop loop;
  game::PrepareEngine(loop, HC_ASSETS_DIR);
  EXPECT_EQ(game::CheckAuthoredData(loop), std::vector<std::string>{});
  EXPECT_EQ(loop.scenes().sceneCount(), 0);
  EXPECT_EQ(loop.scenes().activeScene(), nullptr);
  // The capture starts before the engine is prepared, so an error logged at any point up to here
  // fails the test even when the check returned an empty list.
  for (const auto& e : log.entries()) EXPECT_NE(e.level, engine::log::Level::Error) << e.text;

  game::GameLifetimeScope& root = game::BootRoot(loop);
  EXPECT_TRUE(root.built());
  for (int i = 0; i < 10; ++i) loop.Step(1.0f / 60);
  EXPECT_EQ(loop.scenes().GetSceneByName("Level_1") != nullptr, true) << "the flow loads the first level";
  EXPECT_EQ(loop.scenes().sceneCount(), 2);
}

}  // namespace
