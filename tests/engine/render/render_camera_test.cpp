// A camera drawn alone, and the capture clock: headless, a camera renders no pixels and leaves the
// frame's drawing alone; a capture frame rate fixes every frame's step.
#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

TEST(RenderCamera, HeadlessACameraRendersNoPixels) {
  engine::Loop loop;
  loop.scenes().CreateScene("T");
  auto& camera = engine::CreateObject("Camera").AddComponent<engine::Camera>();
  std::vector<uint8_t> rgba{1, 2, 3};
  int width = -1, height = -1;
  EXPECT_FALSE(camera.Render({1, 1, 1, 1}, rgba, width, height));
  EXPECT_EQ(width, 0);
  EXPECT_EQ(height, 0);
  camera.SetEnabled(false);
  EXPECT_FALSE(camera.Render({0, 0, 0, 1}, rgba, width, height)) << "enabled or not";
}

TEST(CaptureFramerate, EveryFrameStepsByOneOverTheRateWhateverTheLoopIsGiven) {
  engine::Loop loop;
  loop.Step(0.5f);
  EXPECT_FLOAT_EQ(loop.time().deltaTime, 0.5f);
  loop.time().captureFramerate = 25;
  loop.time().timeScale = 2;
  loop.Step(0.5f);
  EXPECT_FLOAT_EQ(loop.time().unscaledDeltaTime, 0.04f);
  EXPECT_FLOAT_EQ(loop.time().deltaTime, 0.08f) << "the time scale still applies";
  loop.Step(0.001f);
  EXPECT_DOUBLE_EQ(loop.time().unscaledTime, 0.5 + 2 * double(0.04f));
  loop.time().captureFramerate = 0;
  loop.Step(0.25f);
  EXPECT_FLOAT_EQ(loop.time().unscaledDeltaTime, 0.25f) << "0 is real time again";
}
