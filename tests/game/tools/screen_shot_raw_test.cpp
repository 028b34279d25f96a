// The screenshot key headless: nothing without the developer option, refused paths and a backend without
// pixels are errors, never "saved". The real-window run writes the file (gl_capture_tools_test.cpp).
#include "game/tools/screen_shot_raw.h"

#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/developer_options.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/builder.h"
#include "engine/di/engine_services.h"
#include "engine/di/scope.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "tests/case_name.h"
#include "tests/game/tools/temp_folder.h"

namespace {

struct ShotCase {
  std::string name;
  bool developer;
  std::string savePath;
  std::string error;  // a part of the one error line; empty: nothing logged at all
};
void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

struct ScreenShotKey : ::testing::TestWithParam<ShotCase> {};

TEST_P(ScreenShotKey, AnswersSpaceOnlyAsTheCaseSays) {
  const ShotCase& c = GetParam();
  // Declared before the loop so that it is destroyed after it: the folder outlasts the loop and
  // the component that was given its path.
  test::TempFolder data;
  engine::Loop loop;
  loop.scenes().CreateScene("_Root");
  engine::FrameContext& f = loop.context();
  f.Service<engine::DeveloperOptions>().enabled = c.developer;
  engine::di::Builder builder;
  engine::di::RegisterEngineServices(builder);
  engine::di::Scope scope(std::move(builder), nullptr, "Root");
  auto& shot = engine::CreateObject("DeveloperTools").AddComponent<game::ScreenShotRaw>();
  shot._savePath = c.savePath;
  shot.SetDataDir(data.path());
  shot.Inject(scope);

  engine::input::Key space = 0;
  ASSERT_TRUE(engine::input::KeyFromName("space", space));
  // Capturing starts only after the setup, so the entry counts below cover just the three steps.
  engine::log::Capture log;
  engine::log::SetConsoleEnabled(false);
  // One step with the key up, one with it down and one after the release. A second shot on the
  // release would log another line and break the count of one.
  loop.Step(0.02f);
  engine::Frame().Service<engine::input::InputSystem>().KeyChange(space, true);
  loop.Step(0.02f);
  engine::Frame().Service<engine::input::InputSystem>().KeyChange(space, false);
  loop.Step(0.02f);
  engine::log::SetConsoleEnabled(true);

  if (c.error.empty()) {
    // The streamed message is evaluated only if the expectation fails, that is when there is an
    // entry for front() to return.
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().text;
  } else {
    // An ASSERT, because the lines after it index entry 0 and must not run on an empty log.
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, engine::log::Level::Error);
    EXPECT_NE(log.entries()[0].text.find(c.error), std::string::npos) << log.entries()[0].text;
    EXPECT_EQ(log.entries()[0].text.find("saved to:"), std::string::npos);
  }
  // Checked in the error cases too: the folder starts out empty, so even a "Shots" subfolder left
  // behind by a refused or failed shot would fail here.
  EXPECT_TRUE(std::filesystem::is_empty(data.path())) << "nothing written";
}

// "Shots/../.." goes into Shots, back to the data folder and then one level above it, so it is
// refused. "/Shots" is accepted despite its leading slash and is taken as a folder below the data
// folder: that case gets as far as the missing pixels.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenShotKey,
    ::testing::Values(ShotCase{"without the developer option space does nothing", false, "Shots", ""},
                      ShotCase{"a path out of the data folder is refused", true, "Shots/../..",
                               "Screenshot not saved: the save path 'Shots/../..' leaves the data folder"},
                      ShotCase{"without pixels nothing is saved", true, "/Shots",
                               "Shots/Name Icon.png: the renderer has no pixels"}),
    [](const auto& info) { return test::CaseName(info.param.name); });

}  // namespace
