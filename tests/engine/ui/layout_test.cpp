/*
 * Checks where elements end up and what is drawn for them, from anchors and canvas scale to fills,
 * draw order and widgets loaded from JSON. Most tests place elements under the fixture's canvas,
 * call Layout or Draw on it directly, and compare rectangles or recorded quads; no frame of the
 * loop runs for that. The last test does step the loop, because it counts layouts per frame.
 * Positions grow rightwards and downwards, and at 1280x720 one canvas unit is one pixel.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/frame_context.h"
#include "engine/io/scene_loader.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::ui::Rect;
using engine::ui::RectTransform;

namespace {

struct LayoutTest : test::UiFixture {};

}  // namespace

TEST_F(LayoutTest, PlacesByAnchorsPivotPositionAndSize) {
  // The size is the anchor span plus `size`, and the pivot point is anchorMin plus pivot times the
  // span plus `position`. For "stretched with margins" the width is 400 - 20 = 380 around x = 300,
  // which gives 110..490. With both anchors equal the span is zero and `size` is the plain size.
  struct Case {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // inside a parent at (100, 100)..(500, 300)
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {{250, 175}, {350, 225}}},
      {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {{110, 120}, {210, 170}}},
      {"bottom-right, pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {{390, 240}, {490, 290}}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {{110, 120}, {490, 280}}},
      {"stretched across, fixed height at the top",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 0},
       {0, 30},
       {{100, 100}, {500, 130}}},
  };
  engine::Object& parent = Widget("parent", {100, 100}, {400, 200});
  engine::Object& child = Widget("child", {0, 0}, {0, 0}, &parent.transform());
  auto& rt = *child.GetComponent<RectTransform>();
  for (const Case& c : cases) {
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.size;
    canvas->Layout({1280, 720});
    EXPECT_EQ(rt.rect(), c.expected) << c.name;
    // Worked out from the element's fields, this has to agree with the rectangle that Layout
    // stored.
    EXPECT_EQ(rt.ComputeScreenRect(), c.expected) << c.name;
  }
}

TEST_F(LayoutTest, StretchHelperKeepsMargins) {
  engine::Object& o = engine::CreateObject("o", &Root());
  auto& rt = engine::ui::RectOf(o);
  // The first pair is the left and top margin, the second the right and bottom one: 1280 - 30 =
  // 1250 and 720 - 40 = 680.
  rt.SetStretch({10, 20}, {30, 40});
  canvas->Layout({1280, 720});
  EXPECT_EQ(rt.rect(), (Rect{{10, 20}, {1250, 680}}));
}

// A match of 0 takes the width ratio to 1280x720 and 1 takes the height ratio. In between, the
// ratios blend by powers and not by a plain average: 2560x360 has ratios 2 and 0.5, and halfway
// gives 1, where an average would give 1.25.
TEST_F(LayoutTest, CanvasScaleFollowsTheScreen) {
  struct Case {
    glm::vec2 screen;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{1280, 720}, 0.5f, 1}, {{2560, 1440}, 0.5f, 2}, {{640, 360}, 0, 0.5f},
      {{2560, 720}, 0, 2},    {{2560, 720}, 1, 1},     {{2560, 360}, 0.5f, 1},
  };
  for (const Case& c : cases) {
    canvas->matchWidthOrHeight = c.match;
    EXPECT_FLOAT_EQ(canvas->ScaleFor(c.screen), c.scale) << c.screen.x << "x" << c.screen.y;
  }
  // a pinned element keeps its place relative to its anchor when the window grows
  auto& rt = *Widget("w", {20, 20}, {100, 40}).GetComponent<RectTransform>();
  canvas->matchWidthOrHeight = 1;
  // Matching by height, the scale is 1080 / 720 = 1.5, so (20, 20) with size 100x40 becomes (30,
  // 30) with size 150x60.
  canvas->Layout({1920, 1080});
  EXPECT_EQ(rt.rect(), (Rect{{30, 30}, {180, 90}}));
}

TEST_F(LayoutTest, DrawsParentsFirstAndChildrenInOrderWithGroupAlpha) {
  auto& back = Panel("back", {0, 0}, {400, 400});
  back.color = {1, 0, 0, 1};
  auto& a = Panel("a", {0, 0}, {10, 10}, &back.transform());
  auto& b = Panel("b", {20, 0}, {10, 10}, &back.transform());
  b.color = {0, 0, 1, 0.5f};
  // The group fades the graphic on its own object as well as those below it: `back` goes from 1 to
  // 0.5 and `b` from 0.5 to 0.25.
  back.object().AddComponent<engine::ui::CanvasGroup>().alpha = 0.5f;
  Panel("hidden", {0, 0}, {10, 10}, &a.transform()).object().SetActive(false);
  canvas->Draw(renderer);
  // Three and not four, since the inactive child of `a` submits nothing. The order is `back`, `a`,
  // `b`, so a later quad paints over an earlier one.
  ASSERT_EQ(renderer.quads.size(), 3u);
  EXPECT_EQ(renderer.quads[0].color, (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(renderer.quads[1].min, glm::vec2(0, 0));
  EXPECT_EQ(renderer.quads[2].min, glm::vec2(20, 0));
  EXPECT_FLOAT_EQ(renderer.quads[2].color.a, 0.25f);
}

// A fill cuts the texture along with the quad, so the picture is cropped and not squeezed. A
// quarter of a bar 100 wide is 25, kept at 0..25 from origin 0 or at 75..100 from origin 1, with
// `uv` holding the matching left, top, right and bottom shares.
TEST_F(LayoutTest, FilledImagesCutTheirQuadFromTheOrigin) {
  struct Case {
    engine::ui::FillMethod method;
    int origin;
    glm::vec2 min, max;
    glm::vec4 uv;
  };
  using FM = engine::ui::FillMethod;
  const Case cases[] = {
      {FM::Horizontal, 0, {0, 0}, {25, 40}, {0, 0, 0.25f, 1}},
      {FM::Horizontal, 1, {75, 0}, {100, 40}, {0.75f, 0, 1, 1}},
      {FM::Vertical, 0, {0, 30}, {100, 40}, {0, 0.75f, 1, 1}},  // from the bottom
      {FM::Vertical, 1, {0, 0}, {100, 10}, {0, 0, 1, 0.25f}},
  };
  auto& bar = Panel("bar", {0, 0}, {100, 40});
  bar.SetSprite("ui/bar.png");
  bar.SetFillAmount(0.25f);
  for (const Case& c : cases) {
    bar.fillMethod = c.method;
    bar.fillOrigin = c.origin;
    renderer.Clear();
    canvas->Draw(renderer);
    ASSERT_EQ(renderer.quads.size(), 1u);
    EXPECT_EQ(renderer.quads[0].min, c.min);
    EXPECT_EQ(renderer.quads[0].max, c.max);
    EXPECT_EQ(renderer.quads[0].uv, c.uv);
  }
  EXPECT_EQ(renderer.loaded, (std::vector<std::string>{"ui/bar.png"}));  // loaded once

  // An empty fill submits no quad at all, rather than one of zero size.
  bar.SetFillAmount(0);
  renderer.Clear();
  canvas->Draw(renderer);
  EXPECT_TRUE(renderer.quads.empty());
}

// The sector is drawn as axis-aligned quads, so their areas are summed and compared with the
// wanted share, with 0.03 of the square allowed for the stepped edge.
TEST_F(LayoutTest, RadialFillCoversItsShareOfTheArea) {
  auto& dial = Panel("dial", {0, 0}, {240, 240});
  dial.fillMethod = engine::ui::FillMethod::Radial;
  dial.fillOrigin = static_cast<int>(engine::ui::FillOrigin::RadialTop);
  for (float amount : {0.25f, 0.5f, 0.75f}) {
    dial.SetFillAmount(amount);
    renderer.Clear();
    canvas->Draw(renderer);
    float area = 0, rightHalf = 0;
    for (const auto& q : renderer.quads) {
      area += (q.max.x - q.min.x) * (q.max.y - q.min.y);
      // Counts the part of a quad right of the centre line x = 120. The last factor is 0 for a
      // quad wholly to the left, whose clipped width would otherwise be negative.
      rightHalf += (q.max.x - std::max(q.min.x, 120.0f)) * (q.max.y - q.min.y) * (q.max.x > 120);
    }
    EXPECT_NEAR(area / (240 * 240), amount, 0.03f) << amount;
    // clockwise from the top: the right half fills first
    EXPECT_NEAR(rightHalf / (240 * 240), std::min(amount, 0.5f), 0.03f) << amount;
  }
}

TEST_F(LayoutTest, WidgetsLoadFromAScene) {
  auto doc = nlohmann::json::parse(R"({
    "objects": [{"name": "Menu", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "referenceResolution": [1280, 720], "sortOrder": 2}],
      "children": [
        {"name": "Play", "components": [
          {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
           "anchoredPosition": [0, -40], "sizeDelta": [320, 96]},
          {"type": "Image", "color": [0.2, 0.6, 0.3]},
          {"type": "Button", "pressedColor": [0.5, 0.5, 0.5, 1]}],
         "children": [{"name": "Label", "components": [
           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           {"type": "Text", "text": "PLAY", "fontSize": 40, "align": "center", "raycastTarget": false}]}]},
        {"name": "Volume", "components": [
          {"type": "RectTransform"},
          {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.3, "fillRect": "Menu/Volume/Fill"}],
         "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]}]})");
  // The widget types have to be registered before Populate, which builds components from the type
  // names in the document.
  engine::ui::RegisterUiComponents(loop.context().Service<engine::io::SceneLoader>().registry());
  engine::Scene& scene = *loop.scenes().activeScene();
  loop.context().Service<engine::io::SceneLoader>().Populate(scene, doc, "menu.json");

  engine::Object* play = scene.Find("Menu/Play");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->GetComponent<engine::ui::Button>()->colors.pressed, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  // The document gives three colour components, and alpha comes out as 1.
  EXPECT_EQ(play->GetComponent<engine::ui::Image>()->color, (engine::Color{0.2f, 0.6f, 0.3f, 1}));
  // Play hangs from the bottom centre: x 480..800 and y 584..680, as 720 - 40 = 680 and 680 - 96 =
  // 584. The label covers it too but has raycastTarget off, so the button's image is hit.
  EXPECT_EQ(engine::Frame().Service<engine::ui::UiSystem>().Raycast({640, 660}),
            play->GetComponent<engine::ui::Image>());
  auto* slider = scene.Find("Menu/Volume")->GetComponent<engine::ui::Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 0.3f);
  // Loading also resolved the path in `fillRect` to the child object and moved that child's anchor
  // to the value.
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.3f);

  auto bad = nlohmann::json::parse(R"({"objects": [{"name": "X", "components": [
      {"type": "Text", "text": "a", "align": "middle"}]}]})");
  try {
    loop.context().Service<engine::io::SceneLoader>().Populate(scene, bad, "bad.json");
    FAIL() << "loaded a bad alignment";
  } catch (const engine::io::LoadError& e) {
    // The message has to name the document and the path to the offending field, so that a mistake
    // in a large scene can be found.
    EXPECT_NE(std::string(e.what()).find("bad.json: /objects/0/components/0/align"), std::string::npos)
        << e.what();
  }
}

// The UI is laid out once a frame, for the draw; the pointer's events use that layout, unless the
// hierarchy changed since it was made: a panel switched on between frames catches the very next tap.
TEST_F(LayoutTest, ASteadyFrameLaysOutOnceAndAHierarchyChangeIsSeenByTheNextTap) {
  auto& back = MakeButton("back", {0, 0}, {400, 400});
  int backClicks = 0;
  back.onClick.Add([&] { ++backClicks; });
  auto& front = MakeButton("front", {100, 100}, {200, 200});
  int frontClicks = 0;
  front.onClick.Add([&] { ++frontClicks; });
  front.object().SetActive(false);
  auto& ui = engine::Frame().Service<engine::ui::UiSystem>();
  // Creating and hiding the buttons changed the hierarchy; two frames let that settle before the
  // count starts.
  Steps(2);
  const uint64_t before = ui.layouts();
  Steps(10);
  EXPECT_EQ(ui.layouts() - before, 10u);

  front.object().SetActive(true);
  // (200, 200) lies in both buttons, so a layout from before the switch would give this tap to
  // `back`.
  script.Tap({200, 200});
  Play();
  EXPECT_EQ(frontClicks, 1);
  EXPECT_EQ(backClicks, 0);
}
