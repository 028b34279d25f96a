#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "tests/engine/render/place_solid.h"
#include "tests/engine/render/shot.h"

namespace {

using engine::render::Shape;

using Pixels = test::Shot;

// A 640×360 window and its renderer, a loop drawing through it, and a scene with a camera at eye height.
// Skips without a display.
struct GlWindow : ::testing::Test {
  void SetUp() override {
    if (!target.window) GTEST_SKIP() << target.whyNot;
    ASSERT_TRUE(target.renderer);
    system.SetRenderer(gl);
    eye.transform().SetLocalPosition({0, 1.6f, -6});
  }
  void TearDown() override { system.SetRenderer(nullptr); }

  engine::render::GlTarget target = engine::render::OpenGlTarget("render test", 640, 360);
  engine::render::GlRenderer* gl = target.renderer.get();
  engine::Loop loop;
  engine::render::RenderSystem& system = loop.context().Service<engine::render::RenderSystem>();
  engine::Scene& scene = loop.scenes().CreateScene("T");
  engine::Object& eye = scene.CreateObject("Camera");
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
};

}  // namespace

// Under Xvfb with Mesa's software GL: a small scene drawn through the whole path (cameras, solids, sky,
// fog, quads, text) and the frame read back.
TEST_F(GlWindow, DrawsSkySolidsPanelAndTextIntoTheCapturedFrame) {
  eye.transform().SetLocalRotation(glm::angleAxis(glm::radians(6.0f), glm::vec3(1, 0, 0)));

  const engine::Color red{0.85f, 0.30f, 0.25f, 1};
  test::PlaceSolid(scene, Shape::Plane, {0, 0, 50}, {200, 1, 200}, {0.42f, 0.50f, 0.38f, 1});
  test::PlaceSolid(scene, Shape::Box, {0, 0.75f, 0}, glm::vec3(1.5f), red, 45);
  test::PlaceSolid(scene, Shape::Capsule, {-2.6f, 1, 2}, {0.8f, 1, 0.8f}, {0.25f, 0.45f, 0.85f, 1});
  test::PlaceSolid(scene, Shape::Sphere, {2.6f, 0.6f, 2}, glm::vec3(1.2f), {0.95f, 0.80f, 0.30f, 1});
  test::PlaceSolid(scene, Shape::Cylinder, {4.5f, 1, 9}, {1, 1, 1}, {0.60f, 0.60f, 0.65f, 1});
  for (float z : {30.0f, 60.0f, 90.0f})
    test::PlaceSolid(scene, Shape::Box, {-z * 0.18f, 4, z}, glm::vec3(8), red, 20);
  const glm::vec3 farBox(12, 4, 120);
  test::PlaceSolid(scene, Shape::Box, farBox, glm::vec3(8), red);

  // A two-texel sprite, red then blue, stretched over a quad in the corner.
  const std::string sprite = (std::filesystem::path(::testing::TempDir()) / "hc_render_sprite.png").string();
  ASSERT_TRUE(engine::render::WritePng(sprite, {255, 0, 0, 255, 0, 0, 255, 255}, 2, 1));
  const engine::render::TextureId texture = gl->LoadTexture(sprite);
  ASSERT_NE(texture, 0u);
  const glm::vec2 spriteMin(500, 290), spriteMax(580, 330);

  const glm::vec2 panelMin(20, 20), panelMax(360, 84);
  system.AddOverlay(0, [&](engine::render::Renderer& r) {
    engine::render::Quad panel;
    panel.min = panelMin;
    panel.max = panelMax;
    panel.color = {0.10f, 0.12f, 0.16f, 0.9f};
    r.DrawQuad(panel);
    engine::render::TextRun title;
    title.text = "Hardcover: Уровень 12";
    title.origin = panelMin;
    title.boxSize = panelMax - panelMin;
    title.pixelSize = 28;
    title.align = engine::render::Align::Center;
    r.DrawText(title);
    engine::render::Quad icon;
    icon.min = spriteMin;
    icon.max = spriteMax;
    icon.texture = texture;
    r.DrawQuad(icon);
  });
  loop.Step(1.0f / 60);

  Pixels shot;
  ASSERT_TRUE(gl->Capture(shot.rgba, shot.width, shot.height));
  const glm::ivec2 screen = gl->screenSize();
  ASSERT_EQ(glm::ivec2(shot.width, shot.height), screen);
  const std::string png = (std::filesystem::path(::testing::TempDir()) / "hc_render_window.png").string();
  EXPECT_TRUE(engine::render::WritePng(png, shot.rgba, shot.width, shot.height)) << png;

  // Not blank: a real picture has many colours.
  std::set<uint32_t> colours;
  for (size_t i = 0; i < shot.rgba.size(); i += 4)
    colours.insert(shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2]);
  EXPECT_GT(colours.size(), 200u);

  // The box: red where it projects, unlike the sky, and two faces lit differently (flat shading).
  const glm::vec3 boxAt = camera.WorldToScreenPoint({0, 0.75f, 0}, screen);
  const glm::vec3 box = shot.At(boxAt), skyTop = shot.At({screen.x * 0.5f, 1});
  EXPECT_GT(box.x, box.y + 0.15f);
  EXPECT_GT(glm::length(box - skyTop), 0.3f);
  const glm::vec3 left = shot.At(boxAt - glm::vec3(12, 0, 0)), right = shot.At(boxAt + glm::vec3(12, 0, 0));
  EXPECT_GT(glm::length(left - right), 0.05f) << "one flat shade for both faces";

  // The sky pales toward the horizon, and fog pulls the far box toward it.
  const glm::vec3 horizonAt =
      camera.WorldToScreenPoint(eye.transform().position() + glm::vec3(0, 0, 1000), screen);
  const glm::vec3 nearHorizon = shot.At({20, horizonAt.y - 6});
  EXPECT_GT(nearHorizon.x + nearHorizon.y + nearHorizon.z, skyTop.x + skyTop.y + skyTop.z + 0.2f);
  const glm::vec3 far = shot.At(camera.WorldToScreenPoint(farBox, screen));
  EXPECT_LT(glm::length(far - nearHorizon), glm::length(box - nearHorizon) * 0.6f);

  // The panel holds dark background and bright glyphs.
  int dark = 0, bright = 0;
  for (int y = static_cast<int>(panelMin.y); y < static_cast<int>(panelMax.y); ++y)
    for (int x = static_cast<int>(panelMin.x); x < static_cast<int>(panelMax.x); ++x) {
      const glm::vec3 p = shot.At({x, y});
      dark += p.x + p.y + p.z < 0.6f;
      bright += p.x > 0.85f && p.y > 0.85f && p.z > 0.85f;
    }
  EXPECT_GT(dark, 5000);
  EXPECT_GT(bright, 300);

  // The sprite keeps its texels' order: red on the left, blue on the right.
  const glm::vec3 spriteLeft = shot.At(spriteMin + glm::vec2(6, 20)),
                  spriteRight = shot.At(spriteMax - glm::vec2(6, 20));
  EXPECT_GT(spriteLeft.x, 0.9f);
  EXPECT_LT(spriteLeft.z, 0.1f);
  EXPECT_GT(spriteRight.z, 0.9f);
  EXPECT_LT(spriteRight.x, 0.1f);
  std::filesystem::remove(sprite);

  // A resized window draws at its new size.
  SDL_SetWindowSize(target.window->window, 800, 450);
  SDL_PumpEvents();
  loop.Step(1.0f / 60);
  ASSERT_TRUE(gl->Capture(shot.rgba, shot.width, shot.height));
  EXPECT_EQ(glm::ivec2(shot.width, shot.height), gl->screenSize());
  EXPECT_EQ(gl->screenSize(), glm::ivec2(800, 450));
}

// A frame that changed in a few places is redrawn only there, over the frame the renderer kept; its
// picture must be the one a whole redraw gives.
TEST_F(GlWindow, AFrameRedrawnWhereItChangedEqualsTheFrameDrawnWhole) {
  test::PlaceSolid(scene, Shape::Plane, {0, 0, 50}, {200, 1, 200}, {0.42f, 0.50f, 0.38f, 1});
  test::PlaceSolid(scene, Shape::Box, {0, 0.75f, 0}, glm::vec3(1.5f), {0.85f, 0.30f, 0.25f, 1}, 30);
  test::PlaceSolid(scene, Shape::Box, {-6, 4, 40}, glm::vec3(8), {0.55f, 0.40f, 0.30f, 1});
  // What changes from frame to frame: a sphere passing behind the box, a capsule turning far off where
  // the fog holds it, a see-through box, and a box that comes through the near plane from behind the eye.
  engine::Transform& sphere =
      test::PlaceSolid(scene, Shape::Sphere, {-3, 0.6f, 3}, glm::vec3(1.2f), {0.95f, 0.80f, 0.30f, 1})
          .transform();
  engine::Transform& capsule =
      test::PlaceSolid(scene, Shape::Capsule, {8, 1, 60}, {1, 1, 1}, {0.25f, 0.45f, 0.85f, 1}).transform();
  engine::Transform& glass =
      test::PlaceSolid(scene, Shape::Box, {2.5f, 1, -1}, glm::vec3(1), {0.6f, 0.8f, 0.9f, 0.5f}).transform();
  engine::Transform& intruder =
      test::PlaceSolid(scene, Shape::Box, {0.8f, 1.4f, -8}, glm::vec3(0.8f), {0.3f, 0.3f, 0.35f, 1})
          .transform();

  int frame = 0;
  system.AddOverlay(0, [&](engine::render::Renderer& r) {
    engine::render::Quad panel;
    panel.min = {20, 20};
    panel.max = {300, 70};
    panel.color = {0.10f, 0.12f, 0.16f, frame < 2 ? 0.9f : 0.6f};
    r.DrawQuad(panel);
    engine::render::Quad bar;
    bar.min = {340, 20};
    bar.max = {340 + 40.0f * frame, 40};
    bar.color = {0.98f, 0.75f, 0.18f, 1};
    r.DrawQuad(bar);
    engine::render::TextRun title;
    title.text = frame % 2 ? "Wave 21" : "Wave 12";  // glyphs the atlas holds from the first frame
    title.origin = panel.min;
    title.boxSize = panel.max - panel.min;
    title.pixelSize = 26;
    title.align = engine::render::Align::Center;
    r.DrawText(title);
  });

  loop.Step(1.0f / 60);
  test::Shot first;
  ASSERT_TRUE(gl->Capture(first.rgba, first.width, first.height));
  for (frame = 1; frame <= 4; ++frame) {
    sphere.SetLocalPosition({-3 + 0.9f * frame, 0.6f, 3});
    capsule.SetLocalRotation(glm::angleAxis(0.4f * frame, glm::vec3(0, 0, 1)));
    glass.SetLocalPosition({2.5f - 0.3f * frame, 1, -1});
    if (frame <= 2) intruder.SetLocalPosition({0.8f, 1.4f, -8 + 1.6f * frame});  // then it stays
    loop.Step(1.0f / 60);
  }
  --frame;
  test::Shot part;
  ASSERT_TRUE(gl->Capture(part.rgba, part.width, part.height));

  // The same world drawn whole: a resize leaves nothing of the last frame to keep, and the frame after it
  // (the size settled) is drawn whole where the partial ones were.
  SDL_SetWindowSize(target.window->window, 641, 360);
  SDL_PumpEvents();
  loop.Step(1.0f / 60);
  SDL_SetWindowSize(target.window->window, 640, 360);
  SDL_PumpEvents();
  loop.Step(1.0f / 60);
  loop.Step(1.0f / 60);
  test::Shot whole;
  ASSERT_TRUE(gl->Capture(whole.rgba, whole.width, whole.height));
  ASSERT_EQ(glm::ivec2(whole.width, whole.height), glm::ivec2(part.width, part.height));

  EXPECT_NE(part.rgba, first.rgba) << "the frames changed";
  size_t differ = 0, at = 0;
  for (size_t i = 0; i < whole.rgba.size(); i += 4)
    if (std::memcmp(&whole.rgba[i], &part.rgba[i], 3) != 0 && differ++ == 0) at = i / 4;
  EXPECT_EQ(differ, 0u) << "first at x " << at % whole.width << ", y " << at / whole.width;
}
