#include <gtest/gtest.h>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/platform/platform.h"

using engine::platform::Ads;

namespace {

struct AdsTest : ::testing::Test {
  // Must stay the first member: the reference below is taken from this loop's context while the
  // fixture is built.
  engine::Loop loop;
  Ads& ads = loop.context().Service<engine::platform::Platform>().ads;
  std::vector<int> reports;
  std::function<void(int)> Record() {
    return [this](int id) { reports.push_back(id); };
  }
};

}  // namespace

TEST_F(AdsTest, RewardedReportsOnceAfterASecondOfGameTimeNeverFromInsideTheRequest) {
  ads.ShowRewarded(0, Record());
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(ads.showingRewarded());
  // Nine steps stop at 0.9 of the viewing, just short of the report; the tenth completes it.
  for (int i = 0; i < 9; ++i) loop.Step(0.1f);
  EXPECT_TRUE(reports.empty());
  EXPECT_NEAR(ads.rewardedProgress(), 0.9f, 1e-5);
  loop.Step(0.1f);
  EXPECT_EQ(reports, (std::vector<int>{0}));
  EXPECT_FALSE(ads.showingRewarded());
  for (int i = 0; i < 20; ++i) loop.Step(0.1f);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(AdsTest, ARequestDuringAViewingIsAnsweredByThatViewingOnce) {
  std::vector<int> first;
  ads.ShowRewarded(0, [&first](int id) { first.push_back(id); });
  for (int i = 0; i < 5; ++i) loop.Step(0.1f);
  // Asked at 0.5 s, this replaces the waiting callback but does not restart the clock: five more
  // steps finish the viewing.
  ads.ShowRewarded(0, Record());
  for (int i = 0; i < 5; ++i) loop.Step(0.1f);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(reports, (std::vector<int>{0}));
  for (int i = 0; i < 20; ++i) loop.Step(0.1f);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(AdsTest, TheRewardMayAskForTheNextViewing) {
  // A named std::function, captured by reference, so that the callback can pass itself on. The
  // size check ends the chain at two, and 25 steps (2.5 s) leave room for both viewings.
  std::function<void(int)> again = [&](int id) {
    reports.push_back(id);
    if (reports.size() < 2) ads.ShowRewarded(0, again);
  };
  ads.ShowRewarded(0, again);
  for (int i = 0; i < 25; ++i) loop.Step(0.1f);
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(AdsTest, ThePlatformStandInsKeepTheirBooks) {
  engine::log::Capture cap;
  auto& platform = loop.context().Service<engine::platform::Platform>();
  // The second Init must log nothing: the two entries counted below are one initialisation and one
  // advertisement request.
  platform.analytics.Init();
  platform.analytics.Init();
  platform.ads.ShowFullScreen();
  platform.leaderboard.SetScore(3);
  platform.leaderboard.SetScore(7);
  EXPECT_TRUE(platform.analytics.initialised());
  EXPECT_EQ(cap.entries().size(), 2u);
  EXPECT_EQ(cap.IndexOf("Analytics initialised"), 0);
  EXPECT_EQ(cap.IndexOf("Full-screen advertisement requested"), 1);
  EXPECT_EQ(platform.ads.fullScreenRequests(), 1);
  EXPECT_EQ(platform.leaderboard.lastScore(), 7);
}
