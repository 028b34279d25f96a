/*
 * Runs the UI's event handling, layout and drawing by hand, without the loop, and checks that a
 * repeated run of frames makes no heap allocation. The scene mixes buttons with long labels, a
 * sprite and a moving world canvas, while the pointer changes button from frame to frame. The
 * frames run once to warm up and then again under an AllocationScope that does the counting.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_context.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/engine/rx/alloc_probe.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

// Submits nothing anywhere, so only the UI's own work is counted.
class SilentRenderer final : public engine::render::Renderer {
 public:
  int calls = 0;
  glm::ivec2 screenSize() const override { return {1280, 720}; }
  void Begin() override {}
  void Draw3D(const engine::render::View&, std::span<const engine::render::Solid>) override {}
  void DrawQuad(const engine::render::Quad&) override { ++calls; }
  void DrawText(const engine::render::TextRun&) override { ++calls; }
  glm::vec2 MeasureText(std::string_view, float, float) const override { return {0, 0}; }
  void End() override {}
  engine::render::TextureId LoadTexture(const std::string&) override { return 1; }
  bool Capture(std::vector<uint8_t>&, int&, int&) override { return false; }
};

struct SteadyStateTest : test::UiFixture {};

}  // namespace

TEST_F(SteadyStateTest, EventsLayoutAndDrawAllocateNothing) {
  for (int i = 0; i < 6; ++i) {
    // Button i spans y 20 + 90i to 100 + 90i, so the pointer's y of 40 + 90i falls inside it.
    auto& b = MakeButton("b", {20.0f, 20.0f + 90 * i}, {200, 80});
    auto& label = Widget("label", {0, 0}, {200, 80}, &b.transform()).AddComponent<engine::ui::Text>();
    // Copying a string this long would need the heap, so a stray copy shows in the count.
    label.SetText("a label longer than any small-string buffer");
  }
  auto& sprite = Panel("icon", {400, 20}, {64, 64});
  sprite.SetSprite("ui/icon.png");
  // A world canvas walking in front of a camera, its bar and number re-placed every frame.
  engine::CreateObject("Camera").AddComponent<engine::Camera>();
  engine::Object& overhead = engine::CreateObject("Overhead");
  // At this scale the 100 by 20 canvas is 1 by 0.2 world units.
  overhead.transform().SetLocalScale(glm::vec3(0.01f));
  engine::ui::RectOf(overhead).sizeDelta = {100, 20};
  overhead.AddComponent<engine::ui::Canvas>().renderMode = engine::ui::Canvas::Mode::World;
  Widget("bar", {0, 0}, {100, 20}, &overhead.transform()).AddComponent<engine::ui::Image>();
  Widget("number", {0, -30}, {100, 30}, &overhead.transform())
      .AddComponent<engine::ui::Text>()
      .SetText("125");
  SilentRenderer silent;
  auto& pointer = engine::Frame().Service<engine::input::InputSystem>().pointer();
  auto frame = [&](int i) {
    overhead.transform().SetLocalPosition({0.1f * (i % 5), 1, 6.0f + i % 3});
    pointer.Move({100, 40.0f + 90 * (i % 6)});  // a new button hovered every frame
    // The press and the release come in successive frames and so on different buttons.
    if (i % 3 == 0) pointer.Down(pointer.position());
    if (i % 3 == 1) pointer.Up(pointer.position());
    pointer.Latch();
    engine::Frame().Service<engine::ui::UiSystem>().events().Process(
        pointer, engine::Frame().Service<engine::ui::UiSystem>());
    engine::Frame().Service<engine::ui::UiSystem>().Draw(silent);
  };
  // Fills buffers and caches first; the counted run repeats the same twelve inputs, so it should
  // need no more room.
  for (int i = 0; i < 12; ++i) frame(i);
  test::AllocationScope scope;
  for (int i = 0; i < 12; ++i) frame(i);
  EXPECT_EQ(scope.count(), 0u);
  // Guards against a pass that comes from nothing being drawn.
  EXPECT_GT(silent.calls, 0);
}
