#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/app/assets_copy.h"

namespace {

using nlohmann::json;

// The game runs from the assets folder it is given, with the build's own folder out of sight: no loader
// falls back to a path compiled in.
TEST(App, RunsFromACopyOfTheAssetsWithTheBuildsFolderHidden) {
  test::AssetsCopy copy;
  const std::string empty = copy.data().string() + "-empty";
  std::filesystem::create_directories(empty);
  // A mount namespace of its own lays an empty folder over the build's assets for this run only.
  const std::string hide =
      "unshare -rm --propagation private sh -c 'mount --bind \"$0\" \"$1\" && shift && exec \"$@\"' '" +
      empty + "' '" + std::string(HC_ASSETS_DIR) + "' ";
  if (std::system(("unshare -rm --propagation private true 2>/dev/null")) != 0)
    GTEST_SKIP() << "no mount namespaces here";
  ASSERT_EQ(std::system((hide + "test ! -e '" + HC_ASSETS_DIR + "/layers.json'").c_str()), 0)
      << "the build's assets are still in sight";
  std::string out;
  EXPECT_EQ(copy.Run("--headless --frames 30", out, hide), 0) << out;
  EXPECT_TRUE(std::filesystem::exists(copy.data() / "hardcover" / "Saves.json")) << out;
  std::filesystem::remove_all(empty);
}

// Bad authored data stops the game at start-up, before the menu, naming the file and the field.
TEST(App, BrokenAuthoredDataExitsOneNamingTheFileAndField) {
  const struct {
    const char* name;
    const char* file;
    std::function<void(json&)> edit;
    const char* field;  // follows "<assets>/<file>: "
  } cases[] = {
      {"a level whose wave has no spawner", "scenes/Level_3.json",
       [](json& d) {
         for (json& o : d["objects"])
           if (o.contains("components"))
             for (json& c : o["components"])
               if (c["type"] == "Level") c["EnemiesWavies"][1]["EnemiesSpawners"] = json::array();
       },
       "Level.EnemiesWavies[1].EnemiesSpawners: the wave has no spawner"},
      {"a graph naming an unknown task", "graphs/game_flow.json",
       [](json& d) { d["root"]["children"][2]["task"] = "PreStartLevelActon"; }, "/root/children/2"},
      {"a starting record whose selected weapon is not bought", "save/start.json",
       [](json& d) { d["PlayerSaveData"]["SelectedWeapon"] = 3; },
       "/PlayerSaveData/SelectedWeapon: Deagle is not a bought weapon"},
      {"a negative duration", "configs/AdConfig.json", [](json& d) { d["TimeToShowFullScreen"] = -1; },
       "/TimeToShowFullScreen: a duration must be 0 seconds or more, not -1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::AssetsCopy copy;
    copy.Edit(c.file, c.edit);
    std::string out;
    EXPECT_EQ(copy.Run("--headless --frames 30", out), 1) << out;
    EXPECT_NE(out.find((copy.assets() / c.file).string() + ": " + c.field), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(copy.data() / "hardcover" / "Saves.json"))
        << "stopped before the menu";
  }
}

// Under the sanitizers a windowed run exits cleanly: only third-party leaks are suppressed.
TEST(App, AWindowedRunExitsCleanly) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  test::AssetsCopy copy;
  std::string out;
  EXPECT_EQ(copy.Run("--frames 20", out), 0) << out;
}

}  // namespace
