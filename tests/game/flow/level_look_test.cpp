/*
 * Draws the authored levels with a real GL renderer, saves a picture of each and checks by two
 * sampled pixels that a cover block contrasts with the sky. A pass spawns a level, steps one more
 * frame, captures it, samples it and unloads it.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "tests/game/flow/level_world.h"

namespace {

// Needs a display (Xvfb with software GL will do): each authored level drawn from its level camera, as the
// menu shows it, written to <temp>/hc_Level_<n>.png to look at. The player's first cover must stand out
// from the sky behind it.
TEST(LevelLook, EveryLevelShowsItsArenaFromTheLevelCamera) {
  engine::render::GlTarget target = engine::render::OpenGlTarget("levels", 1280, 720);
  // A missing window skips the test, but a window without a renderer fails it.
  if (!target.window) GTEST_SKIP() << target.whyNot;
  ASSERT_TRUE(target.renderer);
  engine::render::GlRenderer* gl = target.renderer.get();

  // The render system is handed a raw renderer pointer, so `target` is declared before the world
  // and outlives it.
  test::LevelWorld world;
  world.loop.context().Service<engine::render::RenderSystem>().SetRenderer(gl);
  world.loop.scenes().LoadBuildList(std::string(HC_ASSETS_DIR) + "/scenes/build.json");
  for (int id = 0; id < 10; ++id) {
    const std::string name = game::LevelSceneName(id);
    SCOPED_TRACE(name);
    bool loaded = false;
    world.factory->SpawnLevel(id, [&] { loaded = true; });
    ASSERT_TRUE(world.StepUntil([&] { return loaded; }));
    // StepUntil stops as soon as the callback has fired, so one more full frame is run before the
    // capture.
    world.Step();

    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(gl->Capture(rgba, width, height));
    const std::string png = (std::filesystem::path(::testing::TempDir()) / ("hc_" + name + ".png")).string();
    EXPECT_TRUE(engine::render::WritePng(png, rgba, width, height)) << png;

    const game::Level& level = *world.factory->Level();
    const engine::Object* block = level.object().scene().Find("Environment/Blocks/Player_1_Block");
    ASSERT_NE(block, nullptr);
    const glm::vec3 at = level.Camera->WorldToScreenPoint(block->transform().position(), {width, height});
    // A point behind the camera has no meaningful pixel, so the depth is checked before x and y
    // are used.
    ASSERT_GT(at.z, 0);
    auto pixel = [&](int x, int y) {
      // Pixels are four bytes each in row order: at width 1280, pixel (2, 1) starts at byte (1280
      // + 2) * 4 = 5128.
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      return glm::vec3(p[0], p[1], p[2]) / 255.0f;
    };
    const glm::vec3 cover = pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    const glm::vec3 sky = pixel(width / 2, 1);
    // Channels run from 0 to 1. A grey difference of 0.12 in all three gives a length of about
    // 0.208 and passes, while 0.11 gives about 0.19 and fails.
    EXPECT_GT(glm::length(cover - sky), 0.2f) << "cover at " << at.x << ", " << at.y;

    bool unloaded = false;
    world.factory->UnloadLevel(id, [&] { unloaded = true; });
    ASSERT_TRUE(world.StepUntil([&] { return unloaded; }));
  }
}

}  // namespace
