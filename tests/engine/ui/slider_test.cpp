/*
 * Checks how a slider turns set values and pointer positions into a value, when it notifies, and
 * how the fill and handle follow. The listener appends to `changes`, so that vector tells both how
 * often and with what value it was called. The initial 0.5 is set before the listener is added and
 * without notifying, so `changes` starts out empty.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::ui::Slider;

namespace {

// A 200-wide track at x 100..300 with a fill and a handle, range 0..1, value 0.5.
struct SliderTest : test::UiFixture {
  Slider* slider = nullptr;
  engine::ui::RectTransform* fill = nullptr;
  engine::ui::RectTransform* handle = nullptr;
  std::vector<float> changes;
  SliderTest() {
    engine::Object& o = Widget("slider", {100, 100}, {200, 40});
    engine::Object& area = Widget("area", {0, 0}, {200, 40}, &o.transform());
    engine::Object& f = Widget("fill", {0, 0}, {0, 40}, &area.transform());
    f.AddComponent<engine::ui::Image>();
    engine::Object& h = Widget("handle", {0, 0}, {20, 40}, &area.transform());
    h.AddComponent<engine::ui::Image>();
    fill = f.GetComponent<engine::ui::RectTransform>();
    handle = h.GetComponent<engine::ui::RectTransform>();
    slider = &o.AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetValueWithoutNotify(0.5f);
    slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
  }
};

}  // namespace

TEST_F(SliderTest, NotifiesOnlyWhenTheClampedValueChanges) {
  struct Case {
    float range[2];
    bool whole;
    float set;
    float expected;
    bool notifies;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {{0, 1}, false, 0.5f, 0.5f, false},   // equal
      {{0, 1}, false, 0.75f, 0.75f, true},  // inside
      {{0, 1}, false, 1.5f, 1.0f, true},    // above: clamped
      {{0, 1}, false, -3.0f, 0.0f, true},   // below
      {{0, 1}, false, nan, 0.5f, false},    // not a number: ignored
      {{0, 10}, true, 3.4f, 3.0f, true},    // whole numbers round
      {{0, 10}, true, 2.5f, 2.0f, true},    // ties go to even
      {{2, 3}, false, 0.5f, 2.0f, false},   // the range change moved it already
  };
  for (const Case& c : cases) {
    slider->SetValueWithoutNotify(0.5f);
    slider->SetWholeNumbers(false);
    slider->SetRange(0, 1);
    // Set a second time because the first call may still have met the range or rounding of the
    // previous case: under 2..3 it would have given 2, not 0.5.
    slider->SetValueWithoutNotify(0.5f);
    changes.clear();
    slider->SetRange(c.range[0], c.range[1]);
    slider->SetWholeNumbers(c.whole);
    // Changing the range or the rounding can itself move the value and notify, so just what
    // SetValue adds after this point is counted.
    const size_t before = changes.size();
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
    EXPECT_EQ(changes.size() > before, c.notifies) << c.set;
  }
}

TEST_F(SliderTest, RangeChangeThatMovesTheValueNotifiesOnce) {
  slider->SetRange(0.8f, 2);
  // 0.5 lies below the new minimum and moves up to 0.8; setting the same range again moves
  // nothing.
  EXPECT_EQ(changes, (std::vector<float>{0.8f}));
  slider->SetRange(0.8f, 2);
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
  // The value is (x - 100) / 200, so 150 gives 0.25, 250 gives 0.75, and 400 gives 1.5, held at 1.
  // The press lands on the fill, which spans 100..200 at 0.5, and has to reach the slider above
  // it. The release adds no change.
  script.Press({150, 120}).MoveTo({250, 120}).MoveTo({400, 120}).Release();
  Play();
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.0f}));
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 1.0f);
  EXPECT_FLOAT_EQ(handle->anchorMin.x, 1.0f);

  slider->SetInteractable(false);
  // With the value at 1, this tap would set 0.25 and notify if the slider still took input.
  script.Tap({150, 120});
  Play();
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  // The fill has no width of its own: its right anchor is the value, so its width is that share of
  // the track.
  slider->SetValue(0.3f);
  canvas->Draw(renderer);
  ASSERT_EQ(renderer.quads.size(), 2u);
  EXPECT_FLOAT_EQ(renderer.quads[0].max.x - renderer.quads[0].min.x, 60);  // fill: 0.3 of 200
  EXPECT_FLOAT_EQ(renderer.quads[1].min.x, 100 + 60);                      // handle's left edge
}
