// A frame that changed in a few places is redrawn only there, over the frame the renderer kept; its
// picture must be the one a whole redraw gives. Needs a display (skips without one).
#include <gtest/gtest.h>

#include <cstring>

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

TEST(GlPartialRedraw, AFrameRedrawnWhereItChangedEqualsTheFrameDrawnWhole) {
  engine::render::GlTarget target = engine::render::OpenGlTarget("partial redraw test", 640, 360);
  if (!target.window) GTEST_SKIP() << target.whyNot;
  ASSERT_TRUE(target.renderer);
  engine::render::GlRenderer* gl = target.renderer.get();
  engine::Loop loop;
  auto& system = loop.context().Service<engine::render::RenderSystem>();
  system.SetRenderer(gl);
  engine::Scene& scene = loop.scenes().CreateScene("T");
  engine::Object& eye = scene.CreateObject("Camera");
  eye.transform().SetLocalPosition({0, 1.6f, -6});
  eye.AddComponent<engine::Camera>();

  using engine::render::Shape;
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
  system.SetRenderer(nullptr);
}
