// The developer capture tools in a real window (skipped without a display): the screenshot key writes
// the frame as a PNG of the window's size under the data folder, and the recorder writes its numbered
// transparent frames into a new folder.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/developer_options.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/builder.h"
#include "engine/di/engine_services.h"
#include "engine/di/scope.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/image_file.h"
#include "engine/render/render_system.h"
#include "game/tools/screen_shot_raw.h"
#include "game/tools/transparent_background_screenshot_recorder.h"
#include "tests/engine/render/place_solid.h"
#include "tests/engine/render/shot.h"
#include "tests/game/tools/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::render::Shape;

// Holds a window, a loop that draws into it and a small scene whose colours the tests can
// recognise in the saved pixels.
class GlCaptureTools : public ::testing::Test {
 protected:
  void SetUp() override {
    target = engine::render::OpenGlTarget("capture tools test", 320, 180);
    // No window means there is no display, so the test is skipped; a window without a renderer is
    // a real failure.
    if (!target.window) GTEST_SKIP() << target.whyNot;
    ASSERT_TRUE(target.renderer);
    loop = std::make_unique<engine::Loop>();
    // The render system gets a bare pointer while the target keeps ownership, so the loop must not
    // outlive the target.
    loop->context().Service<engine::render::RenderSystem>().SetRenderer(target.renderer.get());
    scene = &loop->scenes().CreateScene("Level_1");
    // Sky over the top half, a green ground below, a red box in the middle.
    test::PlaceSolid(*scene, Shape::Plane, {0, 0, 40}, {200, 1, 200}, {0.42f, 0.50f, 0.38f, 1});
    test::PlaceSolid(*scene, Shape::Box, {0, 1, 0}, glm::vec3(1.2f), {0.85f, 0.30f, 0.25f, 1}, 30);
  }
  void TearDown() override {
    loop.reset();  // the scenes before the renderer they draw with
  }
  // Puts the camera 5 units in front of the box at the height of its centre, so the box covers the
  // middle of the picture. Passing false lets a test add and set up components before the object
  // becomes active.
  engine::Object& Eye(bool active = true) {
    engine::Object& eye = scene->CreateObject("Camera");
    eye.SetActive(active);
    eye.transform().SetLocalPosition({0, 1, -5});
    eye.AddComponent<engine::Camera>();
    return eye;
  }
  static test::Shot Read(const fs::path& file) {
    engine::render::ImageData image;
    std::string error;
    // Not fatal, because gtest's fatal assertions can't be used in a function that returns a
    // value.
    EXPECT_TRUE(engine::render::ReadImageFile(file.string(), image, error)) << file << ": " << error;
    return {image.rgba, image.width, image.height};
  }

  engine::render::GlTarget target;
  std::unique_ptr<engine::Loop> loop;
  engine::Scene* scene = nullptr;
  test::TempFolder data;
};

TEST_F(GlCaptureTools, SpaceSavesTheFrameAsAPngOfTheWindowsSizeUnderTheDataFolder) {
  Eye();
  engine::FrameContext& f = loop->context();
  f.Service<engine::DeveloperOptions>().enabled = true;
  engine::di::Builder builder;
  engine::di::RegisterEngineServices(builder);
  engine::di::Scope scope(std::move(builder), nullptr, "Root");
  auto& shot = scene->CreateObject("DeveloperTools").AddComponent<game::ScreenShotRaw>();
  shot._savePath = "/Shots";
  shot.SetDataDir(data.path());
  // The component is injected by hand from a scope built with the engine's services, after its
  // path and folder are set.
  shot.Inject(scope);

  engine::input::Key space = 0;
  ASSERT_TRUE(engine::input::KeyFromName("space", space));
  engine::log::Capture log;
  // A frame passes before the key goes down, so the press belongs to the second step and the saved
  // picture is of that frame.
  loop->Step(0.02f);
  engine::Frame().Service<engine::input::InputSystem>().KeyChange(space, true);
  loop->Step(0.02f);
  const fs::path file = data.path() / "Shots" / "Name Icon.png";
  EXPECT_TRUE(log.Contains(engine::log::Level::Info, "Screenshot saved to: " + file.string()));

  test::Shot frame;
  // No step comes between the save and this capture, so both show the same frame and can be
  // compared byte for byte.
  ASSERT_TRUE(target.renderer->Capture(frame.rgba, frame.width, frame.height));
  const test::Shot png = Read(file);
  EXPECT_EQ(glm::ivec2(png.width, png.height), target.renderer->screenSize());
  EXPECT_EQ(png.rgba, frame.rgba) << "the frame as it was drawn";
  // Samples are taken 4 pixels in from the edges. The ground has more green than blue, the sky the
  // reverse, so a picture written upside down fails both checks.
  const glm::vec3 top = png.At({4, 4}), bottom = png.At({4, png.height - 4.0f});
  EXPECT_GT(top.z, top.y) << "row 0 is the sky: rows run top-down";
  EXPECT_GT(bottom.y, bottom.z) << "the last row is the ground";
}

TEST_F(GlCaptureTools, TheRecorderWritesItsFramesIntoTheNextFreeFolderAndCompletesOnce) {
  fs::create_directories(data.path() / "Screenshots");
  // Kept inactive so the data folder is set before activation, which is when the recorder picks
  // its output folder and makes its two background cameras.
  engine::Object& eye = Eye(/*active=*/false);
  auto& recorder = eye.AddComponent<game::TransparentBackgroundScreenshotRecorder>();
  recorder.SetDataDir(data.path());
  engine::log::Capture log;
  eye.SetActive(true);
  ASSERT_EQ(recorder.folderName, data.path() / "Screenshots1") << "Screenshots exists already";
  EXPECT_EQ(loop->time().captureFramerate, 24) << "set at creation";
  ASSERT_NE(eye.transform().Find("White Background Camera"), nullptr);
  ASSERT_NE(eye.transform().Find("Black Background Camera"), nullptr);

  // Six steps more than the 24 frames needed, to show that a finished recorder writes no further
  // files and reports completion once. The 0.5 passed in is overridden by the capture rate, which
  // makes each frame 1/24 s.
  for (int i = 0; i < 30; ++i) loop->Step(0.5f);
  EXPECT_FLOAT_EQ(loop->time().deltaTime, 1.0f / 24) << "the capture rate paces the clock";
  EXPECT_TRUE(recorder.done);
  EXPECT_EQ(recorder.videoFrame, 24);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(recorder.folderName))
    files.push_back(entry.path().filename());
  // A directory iterator gives no particular order, so the names are sorted before the first and
  // last are checked.
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 24u);
  EXPECT_EQ(files.front(), "0000 shot.png");
  EXPECT_EQ(files.back(), "0023 shot.png");
  int complete = 0;
  for (const engine::log::Entry& e : log.entries())
    complete += e.text == "Complete! 24 videoframes rendered. File names are 0 indexed)";
  EXPECT_EQ(complete, 1);
  EXPECT_TRUE(log.Contains("Rendered frame 24"));

  const test::Shot first = Read(recorder.folderName / "0000 shot.png");
  EXPECT_EQ(glm::ivec2(first.width, first.height), target.renderer->screenSize());
  // Byte offsets into RGBA rows, with alpha at +3. At 320 by 180 the centre is (90 * 320 + 160) *
  // 4 = 115840.
  const size_t corner = 0,
               centre = (static_cast<size_t>(first.height / 2) * first.width + first.width / 2) * 4;
  EXPECT_EQ(first.rgba[corner + 3], 0) << "the sky is background: transparent";
  EXPECT_EQ(first.rgba[centre + 3], 255) << "the box is opaque";
  EXPECT_GT(first.rgba[centre], first.rgba[centre + 2]) << "and red";

  engine::Destroy(eye);
  // The destroyed recorder goes only when the loop steps, so the capture rate is read after that.
  loop->Step(0.02f);
  EXPECT_EQ(loop->time().captureFramerate, 0) << "the clock is given back with the recorder";
}

}  // namespace
