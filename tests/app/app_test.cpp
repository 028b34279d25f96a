#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

// The game boots its root scene and runs frames headless (far enough to reach the menu, which saves),
// then exits cleanly. The save goes to a folder of the test's own, never the user's.
TEST(App, BootsHeadlessAndRunsFrames) {
  const std::string data = ::testing::TempDir() + "hc-app-" + std::to_string(::getpid());
  std::string cmd =
      "XDG_DATA_HOME='" + data + "' " + std::string(HC_GAME_EXE) + " --headless --frames 30 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(std::system(("test -f '" + data + "/hardcover/Saves.json'").c_str()), 0) << "the menu saved";
  std::system(("rm -rf '" + data + "'").c_str());
}

TEST(App, RejectsUnknownFlags) {
  std::string cmd = std::string(HC_GAME_EXE) + " --bogus >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2);
}

TEST(App, MissingAssetsFailWithAClearError) {
  std::string cmd = std::string(HC_GAME_EXE) + " --headless --frames 1 --assets /nonexistent 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  int status = pclose(p);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  EXPECT_NE(out.find("/nonexistent/layers.json: cannot open the file"), std::string::npos) << out;
}
