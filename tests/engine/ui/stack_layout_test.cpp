// A stack of items that come and go: placed one after another in child order, each keeping its own size,
// with the stack grown to hold them (a scroll view's content).
#include "engine/ui/stack_layout.h"

#include <gtest/gtest.h>

#include "tests/engine/rx/alloc_probe.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

struct StackLayoutTest : test::UiFixture {
  engine::ui::Rect RectOf(engine::Object& o) { return engine::ui::RectOf(o).ComputeScreenRect(); }
};

}  // namespace

TEST_F(StackLayoutTest, StacksActiveChildrenTopToBottomAndGrowsToHoldThem) {
  engine::Object& list = Widget("List", {100, 50}, {300, 0});
  auto& stack = list.AddComponent<engine::ui::StackLayout>();
  stack.spacing = 10;
  stack.padding = 4;
  engine::Object& a = Widget("A", {0, 0}, {200, 20}, &list.transform());
  engine::Object& hidden = Widget("Hidden", {0, 0}, {200, 99}, &list.transform());
  hidden.SetActive(false);
  engine::Object& b = Widget("B", {0, 0}, {120, 30}, &list.transform());
  stack.Arrange();
  EXPECT_EQ(RectOf(a).min, glm::vec2(100, 54));
  EXPECT_EQ(RectOf(b).min, glm::vec2(100, 84)) << "an inactive child takes no room";
  EXPECT_EQ(RectOf(b).size(), glm::vec2(120, 30));
  EXPECT_EQ(RectOf(list).size().y, 4 + 20 + 10 + 30 + 4);

  // Every frame it follows what came or went, allocating nothing.
  hidden.SetActive(true);
  Steps(1);
  EXPECT_EQ(RectOf(b).min.y, 54 + 20 + 10 + 99 + 10);
  test::AllocationScope scope;
  for (int i = 0; i < 10; ++i) stack.Arrange();
  EXPECT_EQ(scope.count(), 0u);
}

TEST_F(StackLayoutTest, AHorizontalStackGoesLeftToRightAndAStretchedOneKeepsItsParentsSize) {
  engine::Object& row = Widget("Row", {10, 10}, {0, 40});
  auto& stack = row.AddComponent<engine::ui::StackLayout>();
  stack.horizontal = true;
  stack.spacing = 5;
  engine::Object& a = Widget("A", {0, 0}, {50, 40}, &row.transform());
  engine::Object& b = Widget("B", {0, 0}, {70, 40}, &row.transform());
  stack.Arrange();
  EXPECT_EQ(RectOf(b).min.x, 10 + 50 + 5);
  EXPECT_EQ(RectOf(row).size().x, 125);

  engine::ui::RectOf(row).SetStretch();  // along the axis it follows the canvas
  stack.Arrange();
  EXPECT_EQ(RectOf(row).size().x, RectOf(*canvasObject).size().x);
  EXPECT_EQ(RectOf(a).min.x, 0);
}
