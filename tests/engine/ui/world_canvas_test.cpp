// Canvases that hang in the 3D scene: they follow their transform through the front camera, shrink with
// distance, vanish behind the camera, draw between the 3D view and the overlay, and take no pointer.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::ui::Canvas;

struct WorldCanvasTest : test::UiFixture {
  engine::Camera* camera = nullptr;
  WorldCanvasTest() {
    engine::Object& eye = engine::CreateObject("Camera");
    camera = &eye.AddComponent<engine::Camera>();  // at the origin looking down +Z, 60° high
    loop.context().Service<engine::render::RenderSystem>().SetRenderer(&renderer);
  }
  ~WorldCanvasTest() override { loop.context().Service<engine::render::RenderSystem>().SetRenderer(nullptr); }

  // A 100 × 20 bar of 1 cm canvas units hanging from its bottom edge, in a colour of its own.
  engine::Object& Bar(const char* name, glm::vec3 at, engine::Color color,
                      engine::Transform* parent = nullptr) {
    engine::Object& o = engine::CreateObject(name, parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(glm::vec3(0.01f));
    engine::ui::RectOf(o).SetAnchor({0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {100, 20});
    o.AddComponent<Canvas>().renderMode = Canvas::Mode::World;
    engine::Object& fill = engine::CreateObject("Fill", &o.transform());
    engine::ui::RectOf(fill).SetStretch();
    fill.AddComponent<engine::ui::Image>().color = color;
    return o;
  }
  const engine::render::Quad* QuadOf(engine::Color color) {
    for (const auto& q : renderer.quads)
      if (q.color.r == color.r && q.color.g == color.g && q.color.b == color.b) return &q;
    return nullptr;
  }
  int IndexOf(engine::Color color) {
    for (size_t i = 0; i < renderer.quads.size(); ++i)
      if (renderer.quads[i].color.r == color.r && renderer.quads[i].color.g == color.g)
        return static_cast<int>(i);
    return -1;
  }
};

constexpr engine::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

}  // namespace

TEST_F(WorldCanvasTest, FollowsItsTransformThroughTheCameraScaledByDistance) {
  engine::Object& enemy = engine::CreateObject("Enemy");
  enemy.transform().SetLocalPosition({0, 0, 10});
  Bar("Overhead", {0, 0, 0}, kRed, &enemy.transform());
  Steps(1);
  // 720 px over 2 × 10 m × tan 30°: 62.35 px a metre, so 100 units of 1 cm are 62.35 px.
  const float perMetre = 720 / (2 * 10 * std::tan(glm::radians(30.0f)));
  const engine::render::Quad* q = QuadOf(kRed);
  ASSERT_NE(q, nullptr);
  EXPECT_NEAR(q->max.x - q->min.x, perMetre, 0.01f);
  EXPECT_NEAR(q->max.y - q->min.y, perMetre * 0.2f, 0.01f);
  EXPECT_NEAR((q->min.x + q->max.x) / 2, 640, 0.01f);
  EXPECT_NEAR(q->max.y, 360, 0.01f);  // the pivot, its bottom edge, on the point

  enemy.transform().SetLocalPosition({2, 1, 20});  // twice as far: half as big; up and to the right
  renderer.Clear();
  Steps(1);
  q = QuadOf(kRed);
  ASSERT_NE(q, nullptr);
  EXPECT_NEAR(q->max.x - q->min.x, perMetre / 2, 0.01f);
  EXPECT_NEAR((q->min.x + q->max.x) / 2, 640 + 2 * perMetre / 2, 0.01f);
  EXPECT_NEAR(q->max.y, 360 - perMetre / 2, 0.01f);

  enemy.transform().SetLocalPosition({0, 0, -5});  // behind the camera
  renderer.Clear();
  Steps(1);
  EXPECT_EQ(QuadOf(kRed), nullptr);
}

TEST_F(WorldCanvasTest, DrawsFarthestFirstBelowTheOverlayAndCatchesNoPointer) {
  Panel("Hud", {100, 100}, {80, 80}).color = kBlue;  // the fixture's overlay canvas
  engine::Object& near = Bar("Near", {0, 0, 5}, kGreen);
  Bar("Far", {0, 0, 15}, kRed);
  Steps(1);
  EXPECT_LT(IndexOf(kRed), IndexOf(kGreen));
  EXPECT_LT(IndexOf(kGreen), IndexOf(kBlue));
  // Both bars lie under (640, 355); only the overlay's panel, elsewhere, is UI for the pointer.
  EXPECT_FALSE(engine::ui::IsPointerOverUi({640, 355}));
  EXPECT_TRUE(engine::ui::IsPointerOverUi({110, 110}));
  // Queries between layouts place it the same way.
  EXPECT_NEAR(engine::ui::RectOf(near).ComputeScreenRect().max.y, 360, 0.01f);
}
