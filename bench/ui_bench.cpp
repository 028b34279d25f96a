/*
 * Times the UI on one fixed menu: a whole loop step with a moving pointer, layout with draw
 * submission, and layout alone beside a hand-written pass over the same rectangles. Each benchmark
 * builds its own Menu, which opens a scene, fills a canvas through BuildMenu and steps the loop
 * three times before timing starts; the UI and input services are fetched from Frame() after that.
 * CountingRenderer stands in for a drawing backend where the number of submitted quads and texts
 * is wanted.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

using namespace engine;

// Counts what the UI submits and draws nothing.
class CountingRenderer final : public render::Renderer {
 public:
  // Running totals: nothing resets them between frames, so a reader has to divide by the number of
  // frames drawn.
  size_t quads = 0, texts = 0;
  glm::ivec2 screenSize() const override { return {1280, 720}; }
  void Begin() override {}
  void Draw3D(const render::View&, std::span<const render::Solid>) override {}
  void DrawQuad(const render::Quad&) override { ++quads; }
  void DrawText(const render::TextRun&) override { ++texts; }
  // Width follows the byte count alone, half the pixel size for each byte, so no font is needed:
  // "12345" at 40 px measures 100 by 40.
  glm::vec2 MeasureText(std::string_view t, float px, float) const override {
    return {static_cast<float>(t.size()) * px * 0.5f, px};
  }
  void End() override {}
  render::TextureId LoadTexture(const std::string&) override { return 1; }
  bool Capture(std::vector<uint8_t>&, int&, int&) override { return false; }
};

// One anchor serves as both of SetAnchor's first arguments, which pins the element to a single
// point of its parent.
Object& Element(const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size) {
  Object& o = CreateObject(name, &parent);
  ui::RectOf(o).SetAnchor(anchor, anchor, pos, size);
  return o;
}

ui::Button& MakeButton(const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 pos,
                       const char* label) {
  Object& o = Element(name, parent, anchor, pos, {240, 88});
  o.AddComponent<ui::Image>().color = {0.16f, 0.55f, 0.32f, 1};
  auto& b = o.AddComponent<ui::Button>();
  Object& l = CreateObject("Label", &o.transform());
  ui::RectOf(l).SetStretch();
  auto& t = l.AddComponent<ui::Text>();
  t.SetText(label);
  // Keeps the label, which is stretched over the whole button, out of the pointer's hit test.
  t.raycastTarget = false;
  return b;
}

// The menu between levels: overlay bar with money counters and three tab buttons, the main menu, the
// settings window with two sliders and a shop list of twelve rows (icon, name, price). About eighty
// elements.
void BuildMenu(Transform& root) {
  // The bar holds 13 elements, the main menu 4, the settings window 11 and the shop 50: 78 below
  // the canvas. A change to this tree shifts the figures of every benchmark here, so results
  // compare only over the same menu.
  Object& top = Element("Overlay", root, {0.5f, 0}, {0, 0}, {1280, 96});
  top.AddComponent<ui::Image>().color = {0.1f, 0.12f, 0.16f, 0.9f};
  for (int i = 0; i < 2; ++i) {
    Object& money = Element("Money", top.transform(), {0, 0.5f}, {40.0f + 220 * i, 0}, {200, 64});
    money.AddComponent<ui::Image>().color = {0, 0, 0, 0.4f};
    Element("Icon", money.transform(), {0, 0.5f}, {8, 0}, {48, 48}).AddComponent<ui::Image>();
    Element("Amount", money.transform(), {0, 0.5f}, {64, 0}, {128, 48})
        .AddComponent<ui::Text>()
        .SetText("12345");
  }
  const char* tabs[] = {"Menu", "Shop", "Settings"};
  for (int i = 0; i < 3; ++i)
    MakeButton(tabs[i], top.transform(), {1, 0.5f}, {-780.0f + 260 * i, 0}, tabs[i]);

  Object& main = Element("MainMenu", root, {0.5f, 0.5f}, {0, 40}, {600, 400});
  main.AddComponent<ui::Image>().color = {0.14f, 0.16f, 0.2f, 0.95f};
  Element("Level", main.transform(), {0.5f, 0}, {0, 60}, {500, 80})
      .AddComponent<ui::Text>()
      .SetText("Level 3");
  MakeButton("Play", main.transform(), {0.5f, 1}, {0, -60}, "PLAY");

  Object& settings = Element("Settings", root, {0.5f, 0.5f}, {0, 0}, {640, 420});
  settings.AddComponent<ui::Image>();
  settings.AddComponent<ui::CanvasGroup>();
  for (int i = 0; i < 2; ++i) {
    Object& s = Element("Slider", settings.transform(), {0.5f, 0}, {0, 120.0f + 110 * i}, {480, 40});
    Object& area = Element("Area", s.transform(), {0, 0}, {0, 0}, {480, 40});
    Object& fill = Element("Fill", area.transform(), {0, 0}, {0, 0}, {0, 40});
    fill.AddComponent<ui::Image>();
    Object& handle = Element("Handle", area.transform(), {0, 0}, {0, 0}, {32, 40});
    handle.AddComponent<ui::Image>();
    auto& slider = s.AddComponent<ui::Slider>();
    // Both rectangles are handed over before SetValue, so the slider has its parts when the value
    // arrives.
    slider.fillRect = fill.GetComponent<ui::RectTransform>();
    slider.handleRect = handle.GetComponent<ui::RectTransform>();
    slider.SetValue(0.5f);
  }
  MakeButton("Close", settings.transform(), {1, 0}, {-130, 20}, "X");

  Object& shop = Element("ShopList", root, {1, 0.5f}, {-220, 40}, {400, 500});
  shop.AddComponent<ui::Image>().color = {0, 0, 0, 0.3f};
  shop.AddComponent<ui::RectMask>();
  // Twelve rows of 100 make 1200 units in a window 500 high, which leaves 700 to scroll. Each row
  // is 96 high, so 4 units separate neighbours.
  Object& content = Element("Content", shop.transform(), {0, 0}, {0, 0}, {400, 12 * 100});
  auto& scroll = shop.AddComponent<ui::ScrollRect>();
  scroll.content = content.GetComponent<ui::RectTransform>();
  for (int i = 0; i < 12; ++i) {
    Object& row = Element("Row", content.transform(), {0, 0}, {0, 100.0f * i}, {400, 96});
    row.AddComponent<ui::Image>();
    row.AddComponent<ui::Button>();
    Element("Icon", row.transform(), {0, 0.5f}, {10, 0}, {80, 80}).AddComponent<ui::Image>();
    Element("Name", row.transform(), {0, 0.5f}, {100, -18}, {200, 36})
        .AddComponent<ui::Text>()
        .SetText("Golden AK-47");
    Element("Price", row.transform(), {0, 0.5f}, {100, 18}, {200, 36})
        .AddComponent<ui::Text>()
        .SetText("2500");
  }
}

// A loop with the menu in it. `canvas` is a plain pointer to an object in the loop's scene, for
// use only while this Menu lives.
struct Menu {
  Loop loop;
  Object* canvas = nullptr;
  Menu() {
    loop.scenes().CreateScene("Bench");
    canvas = &CreateObject("Canvas");
    ui::RectOf(*canvas);
    canvas->AddComponent<ui::Canvas>();
    BuildMenu(canvas->transform());
    // Lets the new objects go through their first frames here, so that work stays out of the
    // timings.
    for (int i = 0; i < 3; ++i) loop.Step(0.016f);
  }
  size_t widgets() const {
    std::vector<ui::RectTransform*> all;
    canvas->GetComponentsInChildren(all);
    return all.size();
  }
};

// A whole frame of the menu: pointer events over the widgets, layout, draw into the null backend.
// Budget: 50 us.
void BM_UiMenuFrameNullBackend(benchmark::State& state) {
  Menu menu;
  auto& pointer = Frame().Service<input::InputSystem>().pointer();
  const glm::vec2 spots[] = {{640, 400}, {1000, 300}, {100, 40}, {640, 600}};
  int i = 0;
  for (auto _ : state) {
    // The mask 3 wraps the index over the four spots (0, 1, 2, 3, 0 and so on); another number of
    // spots needs another way to wrap. Each step thus has a new pointer position to handle.
    pointer.Move(spots[i++ & 3]);
    menu.loop.Step(0.016f);
  }
  state.counters["widgets"] = static_cast<double>(menu.widgets());
}
BENCHMARK(BM_UiMenuFrameNullBackend)->Unit(benchmark::kMicrosecond);

// Layout and draw submission only, into a renderer that counts.
void BM_UiMenuLayoutAndDraw(benchmark::State& state) {
  Menu menu;
  CountingRenderer renderer;
  for (auto _ : state) {
    // Called straight on the service with no loop step, so pointer handling and the rest of the
    // frame are not timed.
    Frame().Service<ui::UiSystem>().Draw(renderer);
    benchmark::DoNotOptimize(renderer.quads);
  }
  // The totals span all iterations: 500 quads after 10 iterations would show as 50 a frame.
  state.counters["quads"] = static_cast<double>(renderer.quads) / static_cast<double>(state.iterations());
  state.counters["texts"] = static_cast<double>(renderer.texts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiMenuLayoutAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The UI's layout of the menu, once a frame, against the same rectangles placed by hand: a flat list of
// every active element with its parent's index, made once, then each rectangle placed from its parent's.
void BM_UiMenuLayout(benchmark::State& state) {
  Menu menu;
  auto& ui = Frame().Service<ui::UiSystem>();
  for (auto _ : state) ui.Layout();
}
BENCHMARK(BM_UiMenuLayout)->Unit(benchmark::kMicrosecond);

// Appends depth first, each element before its children, so a parent's index is smaller than its
// child's. An inactive object ends its branch: neither it nor its descendants enter the list.
void CollectByHand(Transform& t, int parent, std::vector<std::pair<ui::RectTransform*, int>>& out) {
  if (!t.object().activeInHierarchy()) return;
  auto* rt = t.object().GetComponent<ui::RectTransform>();
  out.emplace_back(rt, parent);
  const int self = static_cast<int>(out.size()) - 1;
  for (Transform* child : t.children()) CollectByHand(*child, self, out);
}

// The list is gathered once, outside the timing, and holds good only because the tree does not
// change during the run.
void BM_UiMenuLayoutHandWritten(benchmark::State& state) {
  Menu menu;
  std::vector<std::pair<ui::RectTransform*, int>> elements;
  CollectByHand(menu.canvas->transform(), -1, elements);
  std::vector<ui::Rect> rects(elements.size());
  const ui::Rect screen{glm::vec2(0.0f), glm::vec2(1280, 720)};
  for (auto _ : state) {
    // One forward pass is enough, since a parent's rectangle was written earlier in the same pass.
    // Only the canvas, at index 0 with parent -1, takes the screen rectangle.
    for (size_t i = 0; i < elements.size(); ++i) {
      const auto& [rt, parent] = elements[i];
      rects[i] = parent < 0 ? screen : rt->Place(rects[static_cast<size_t>(parent)], 1.0f);
    }
    benchmark::DoNotOptimize(rects.data());
  }
}
BENCHMARK(BM_UiMenuLayoutHandWritten)->Unit(benchmark::kMicrosecond);

}  // namespace
