// One camera drawn alone into an offscreen image over a flat background, read back top-down, while the
// window's own frame stays as it was drawn. Needs a display (skips without one).
#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/render_system.h"
#include "tests/engine/render/place_solid.h"
#include "tests/engine/render/shot.h"

TEST(GlRenderView, DrawsOneCameraOverAFlatBackgroundAndLeavesTheFrameAlone) {
  // Declared before the loop so that it is destroyed after it: the render system is given only a
  // raw pointer to this renderer.
  engine::render::GlTarget target = engine::render::OpenGlTarget("render view test", 320, 180);
  // No window means no display and skips the test; a window without a renderer is a failure.
  if (!target.window) GTEST_SKIP() << target.whyNot;
  ASSERT_TRUE(target.renderer);
  engine::Loop loop;
  loop.context().Service<engine::render::RenderSystem>().SetRenderer(target.renderer.get());
  engine::Scene& scene = loop.scenes().CreateScene("T");
  engine::Object& eye = scene.CreateObject("Camera");
  eye.transform().SetLocalPosition({0, 0, -5});
  auto& camera = eye.AddComponent<engine::Camera>();
  // A box in the middle, nothing else: everything around it is background.
  test::PlaceSolid(scene, engine::render::Shape::Box, {0, 0, 0}, glm::vec3(1.5f), {0.85f, 0.30f, 0.25f, 1});
  // The window's frame has to be drawn once before there is anything to capture and compare with.
  loop.Step(0.02f);

  test::Shot frame;
  ASSERT_TRUE(target.renderer->Capture(frame.rgba, frame.width, frame.height));
  // Two backgrounds tell the box from what surrounds it: a pixel that is the same in both images
  // comes from the box, one that differs from the background.
  test::Shot overWhite, overBlack;
  ASSERT_TRUE(camera.Render({1, 1, 1, 1}, overWhite.rgba, overWhite.width, overWhite.height));
  ASSERT_TRUE(camera.Render({0, 0, 0, 1}, overBlack.rgba, overBlack.width, overBlack.height));
  EXPECT_EQ(overWhite.width, frame.width);
  EXPECT_EQ(overWhite.height, frame.height);

  // The corner lies clear of the box and the centre falls on it, as the camera looks straight at
  // the origin from five units away.
  const glm::vec2 corner{2, 2}, centre{frame.width / 2.0f, frame.height / 2.0f};
  EXPECT_EQ(overWhite.At(corner), glm::vec3(1)) << "flat white, no sky";
  EXPECT_EQ(overBlack.At(corner), glm::vec3(0));
  // Byte 3 is the alpha of the first pixel, which lies in the background.
  EXPECT_EQ(overWhite.rgba[3], 255) << "the background's own alpha";
  EXPECT_EQ(overWhite.At(centre), overBlack.At(centre)) << "the box is the same over either";
  EXPECT_GT(overWhite.At(centre).x, overWhite.At(centre).z) << "and it is the red box";
  // Kept for the last check, where the corner must show this very colour again.
  const glm::vec3 sky = frame.At(corner);
  EXPECT_NE(sky, glm::vec3(1));
  EXPECT_GT(sky.z, sky.x) << "the frame behind keeps its sky";

  test::Shot again;
  ASSERT_TRUE(target.renderer->Capture(again.rgba, again.width, again.height));
  EXPECT_EQ(again.rgba, frame.rgba) << "rendering a camera alone does not touch the window's frame";
  // Draws the window once more after the offscreen images, which would reveal a render target or
  // clear colour left behind by them.
  loop.Step(0.02f);
  ASSERT_TRUE(target.renderer->Capture(again.rgba, again.width, again.height));
  EXPECT_EQ(again.At(corner), sky) << "and the next frame draws as before";
}
