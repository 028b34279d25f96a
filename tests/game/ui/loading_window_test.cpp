/*
 * Checks how loading progress, a fraction from 0 to 1, reaches the player as a percent text and a
 * slider. The formatter is tested alone first, then the window is driven through its view model in
 * the fixture's scene, and the results are read from the text, the slider and the fill's
 * rectangle. Start has to come first, since it sets up what the tests then open.
 */
#include <gtest/gtest.h>

#include "game/ui/loading_window_view.h"
#include "tests/game/ui/menu_fixture.h"

namespace {

using LoadingWindow = test::MenuFixture;

constexpr const char* kPercent = "Canvas/LoadingWindow/Percent";
constexpr const char* kBar = "Canvas/LoadingWindow/ProgressBar";

}  // namespace

TEST(LoadingPercent, IsTheProgressTimesAHundredAsAPlainFloat) {
  struct Case {
    float progress;
    const char* text;
  };
  // The product is printed without rounding to whole percents: 0.3f is slightly above 0.3, and
  // times 100 the nearest float prints as 30.000002.
  const Case cases[] = {
      {0.0f, "0%"},   {0.5f, "50%"},     {1.0f, "100%"},       {0.9f, "90%"},
      {0.25f, "25%"}, {0.125f, "12.5%"}, {0.3f, "30.000002%"}, {0.0001f, "0.01%"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::FormatLoadingPercent(c.progress), c.text) << c.progress;
}

TEST_F(LoadingWindow, FollowsTheProgressWithBarAndText) {
  Start();
  EXPECT_EQ(TextAt(kPercent), "0%");
  loading->Open();
  for (float p : {0.1f, 0.5f, 0.9f}) {
    loading->ProgressPersents.SetValue(p);
    Steps(1);
    EXPECT_FLOAT_EQ(SliderAt(kBar).value(), p);
    EXPECT_EQ(TextAt(kPercent), game::FormatLoadingPercent(p));
  }
  EXPECT_EQ(TextAt(kPercent), "90%");
  // The bar's fill spans half the track at 50%.
  loading->ProgressPersents.SetValue(0.5f);
  // The fill's width is read from the layout, so a frame runs first.
  Steps(1);
  const auto& fill = engine::ui::RectOf(Obj("Canvas/LoadingWindow/ProgressBar/FillArea/Fill")).rect();
  const auto& track = engine::ui::RectOf(Obj("Canvas/LoadingWindow/ProgressBar/FillArea")).rect();
  EXPECT_NEAR(fill.size().x, track.size().x * 0.5f, 0.5f);
}

TEST_F(LoadingWindow, OpeningShowsZeroAtOnceAfterAFinishedLoad) {
  Start();
  loading->Open();
  loading->ProgressPersents.SetValue(1.0f);
  // No frame runs after the value is set, so the text has to follow the change itself.
  EXPECT_EQ(TextAt(kPercent), "100%");
  loading->Close();
  EXPECT_FALSE(Obj("Canvas/LoadingWindow").activeSelf());
  loading->Open();
  EXPECT_TRUE(loading->IsOpend.Value());
  // Read before any frame, so the old 100% can't show even briefly on reopening.
  EXPECT_EQ(TextAt(kPercent), "0%");
  EXPECT_EQ(SliderAt(kBar).value(), 0.0f);
}
