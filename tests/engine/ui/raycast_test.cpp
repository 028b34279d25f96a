/*
 * Checks which graphic a point hits, given draw order, canvas order, groups and masks. Most tests
 * build overlapping panels and call Raycast directly with no frame in between, so changes to
 * active state, groups and sort order have to show in the very next call. Two helpers are covered
 * as well: IsPointerOverUi, with a given point or the pointer's current position, and
 * IsInsideRect, which tests one element's rectangle.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_context.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::ui::Graphic;
using engine::ui::UiSystem;

namespace {

struct RaycastTest : test::UiFixture {};

}  // namespace

TEST_F(RaycastTest, FrontMostTargetWinsAndPassThroughGraphicsAreSkipped) {
  auto& back = Panel("back", {0, 0}, {400, 400});
  auto& middle = Panel("middle", {100, 100}, {200, 200});
  auto& label = Widget("label", {0, 0}, {200, 200}, &middle.transform()).AddComponent<engine::ui::Text>();
  label.SetText("through");
  label.raycastTarget = false;
  auto& front = Panel("front", {150, 150}, {50, 50});

  // (160, 160) lies inside `back`, `middle`, the label and `front`; the last one drawn wins.
  EXPECT_EQ(engine::Frame().Service<UiSystem>().Raycast({160, 160}), &front);
  EXPECT_EQ(engine::Frame().Service<UiSystem>().Raycast({120, 120}),
            &middle);  // over the label, which lets the pointer through
  EXPECT_EQ(engine::Frame().Service<UiSystem>().Raycast({10, 10}), &back);
  EXPECT_EQ(engine::Frame().Service<UiSystem>().Raycast({600, 600}), nullptr);

  front.object().SetActive(false);
  EXPECT_EQ(engine::Frame().Service<UiSystem>().Raycast({160, 160}), &middle);
  // Disabling the component takes the graphic out of the raycast just as switching its object off
  // does.
  middle.SetEnabled(false);
  EXPECT_EQ(engine::Frame().Service<UiSystem>().Raycast({160, 160}), &back);
}

TEST_F(RaycastTest, GroupThatBlocksNoRaycastsLetsThePointerThroughItsWholeSubtree) {
  auto& back = Panel("back", {0, 0}, {400, 400});
  engine::Object& popup = Widget("popup", {0, 0}, {400, 400});
  auto& group = popup.AddComponent<engine::ui::CanvasGroup>();
  auto& card = Panel("card", {50, 50}, {100, 100}, &popup.transform());
  Panel("icon", {10, 10}, {20, 20}, &card.transform());

  // The icon covers (60, 60)..(80, 80), its offset adding to the card's, so it is hit before the
  // card beneath it.
  EXPECT_EQ(engine::Frame().Service<UiSystem>().Raycast({65, 65}),
            card.transform().GetChild(0)->object().GetComponent<Graphic>());
  group.blocksRaycasts = false;
  EXPECT_EQ(engine::Frame().Service<UiSystem>().Raycast({65, 65}), &back);
  // This point is on the card but off the icon, so the group is shown to let the pointer through
  // at both levels below it.
  EXPECT_EQ(engine::Frame().Service<UiSystem>().Raycast({100, 100}), &back);
  EXPECT_FALSE(engine::ui::IsPointerOverUi({500, 500}));
  EXPECT_TRUE(engine::ui::IsPointerOverUi({100, 100}));
  script.MoveTo({100, 100});
  Play();
  // Without a point the helper uses the scripted pointer's position, hence the Play() before it.
  EXPECT_TRUE(engine::ui::IsPointerOverUi());
  script.MoveTo({900, 600});
  Play();
  EXPECT_FALSE(engine::ui::IsPointerOverUi());
}

TEST_F(RaycastTest, HigherSortOrderCanvasIsInFront) {
  auto& low = Panel("low", {0, 0}, {100, 100});
  // A second canvas at the root, beside the fixture's. Its order first puts it in front and then
  // behind, though the objects stay where they are.
  engine::Object& top = engine::CreateObject("Top");
  engine::ui::RectOf(top);
  top.AddComponent<engine::ui::Canvas>().sortOrder = 5;
  engine::Object& o = engine::CreateObject("high", &top.transform());
  engine::ui::RectOf(o).SetAnchor({0, 0}, {0, 0}, {0, 0}, {50, 50});
  auto& high = o.AddComponent<engine::ui::Image>();
  EXPECT_EQ(engine::Frame().Service<UiSystem>().Raycast({10, 10}), &high);
  top.GetComponent<engine::ui::Canvas>()->sortOrder = -1;
  EXPECT_EQ(engine::Frame().Service<UiSystem>().Raycast({10, 10}), &low);
}

TEST_F(RaycastTest, MaskHidesWhatLiesOutsideIt) {
  engine::Object& view = Widget("view", {0, 0}, {100, 100});
  view.AddComponent<engine::ui::RectMask>();
  auto& row = Panel("row", {0, 80}, {100, 60}, &view.transform());
  EXPECT_EQ(engine::Frame().Service<UiSystem>().Raycast({50, 90}), &row);
  // The row spans y 80..140 but the mask ends at 100, so y = 120 is inside the row and still hits
  // nothing.
  EXPECT_EQ(engine::Frame().Service<UiSystem>().Raycast({50, 120}), nullptr);  // below the mask

  canvas->Draw(renderer);
  ASSERT_EQ(renderer.quads.size(), 1u);
  EXPECT_EQ(renderer.quads[0].min, glm::vec2(0, 80));
  EXPECT_EQ(renderer.quads[0].max, glm::vec2(100, 100));
  // Of the row's 60 units 20 stay visible, so the texture ends at a third of its height.
  EXPECT_FLOAT_EQ(renderer.quads[0].uv.w, 20.0f / 60.0f);  // the texture is cut with the quad
}

TEST_F(RaycastTest, InsideRectFollowsTheElementAtOnce) {
  engine::Object& area = Widget("area", {100, 100}, {50, 50});
  auto& rect = *area.GetComponent<engine::ui::RectTransform>();
  EXPECT_TRUE(engine::ui::IsInsideRect(rect, {120, 120}));
  // The element now covers (300, 300)..(350, 350), and the check has to read that from its fields
  // and not from a stored layout.
  rect.anchoredPosition = {300, 300};  // no layout in between
  EXPECT_FALSE(engine::ui::IsInsideRect(rect, {120, 120}));
  EXPECT_TRUE(engine::ui::IsInsideRect(rect, {320, 320}));
}
