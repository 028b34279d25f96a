/*
 * Scrolls a content column by drag and wheel and checks that it stays within its limits. The
 * content's y runs from 0 at the top down to the viewport's height minus the content's, so
 * scrolling down makes it more negative. A test has to call Build first, since `scroll` and
 * `content` are null until then.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

// A 300-high viewport at y 100 over a content column of `height`.
struct ScrollRectTest : test::UiFixture {
  engine::ui::ScrollRect* scroll = nullptr;
  engine::ui::RectTransform* content = nullptr;
  void Build(float height) {
    engine::Object& view = Widget("view", {100, 100}, {200, 300});
    // The content has no graphic of its own, so this image is what the pointer hits.
    view.AddComponent<engine::ui::Image>();
    view.AddComponent<engine::ui::RectMask>();
    engine::Object& c = Widget("content", {0, 0}, {200, height}, &view.transform());
    content = c.GetComponent<engine::ui::RectTransform>();
    scroll = &view.AddComponent<engine::ui::ScrollRect>();
    scroll->content = content;
    scroll->scrollSensitivity = 50;
  }
  float y() const { return content->anchoredPosition.y; }
};

}  // namespace

TEST_F(ScrollRectTest, DragMovesTheContentWithinItsLimits) {
  Build(1000);  // 700 can scroll
  script.Drag({200, 300}, {200, 100}, 4);
  Play();
  EXPECT_FLOAT_EQ(y(), -200);
  // The drags add up to -200 - 200 - 278 - 278 = -956, which is held at 300 - 1000 = -700.
  script.Drag({200, 300}, {200, 100}, 4).Drag({200, 380}, {200, 102}, 4).Drag({200, 380}, {200, 102}, 4);
  Play();
  EXPECT_FLOAT_EQ(y(), -700);  // bottom reached
  script.Drag({200, 110}, {200, 390}, 4);
  Play();
  EXPECT_FLOAT_EQ(y(), -420);
  script.Drag({200, 110}, {200, 390}, 4).Drag({200, 110}, {200, 390}, 4);
  Play();
  EXPECT_FLOAT_EQ(y(), 0);  // top reached
}

TEST_F(ScrollRectTest, WheelStepsScrollAndClamp) {
  Build(400);  // 100 can scroll
  script.MoveTo({200, 200}).Wheel(-1);
  Play();
  EXPECT_FLOAT_EQ(y(), -50);
  // Three steps of 50 would reach -200; the excess is dropped, so one step back gives -50 at once.
  script.Wheel(-3);
  Play();
  EXPECT_FLOAT_EQ(y(), -100);
  script.Wheel(1);
  Play();
  EXPECT_FLOAT_EQ(y(), -50);
  script.MoveTo({700, 200}).Wheel(1);  // outside the view: nothing
  Play();
  EXPECT_FLOAT_EQ(y(), -50);
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewStaysAtTheTop) {
  // 300 - 100 would allow a positive offset, but the range collapses to 0.
  Build(100);
  script.Drag({200, 300}, {200, 100}, 4).MoveTo({200, 200}).Wheel(-2);
  Play();
  EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollRectTest, ShrunkContentIsPulledBackAtLateUpdate) {
  Build(1000);
  content->anchoredPosition.y = -700;
  Steps(1);
  EXPECT_FLOAT_EQ(y(), -700);
  content->sizeDelta.y = 500;  // rows removed
  Steps(1);
  EXPECT_FLOAT_EQ(y(), -200);
}
