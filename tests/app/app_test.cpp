#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// The game boots its root scene and runs frames headless, then exits cleanly.
TEST(App, BootsHeadlessAndRunsFrames) {
  std::string cmd = std::string(HC_GAME_EXE) + " --headless --frames 30 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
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
