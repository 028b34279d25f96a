/*
 * Drives game::SdkFeature against the platform service of an engine::Loop and checks start-up
 * order, the paying of rewards, the full-screen timer and the calls passed on to the platform. The
 * fixture injects the facade from a scope of its own, and start-up handlers and rewards append
 * their names to a shared list that is compared for content and order. Tests move time forward
 * with loop.Step, so delays are counted in steps.
 */
#include "game/services/sdk_feature.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/engine_services.h"
#include "engine/di/scope.h"
#include "engine/platform/platform.h"
#include "game/data/configs/ad_config.h"
#include "game/flow/configs_feature.h"

namespace {

// Holds the engine services and nothing else, so no ConfigsFeature is registered. The timer test
// needs one and therefore builds its own scope.
engine::di::Scope EngineScope() {
  engine::di::Builder b;
  engine::di::RegisterEngineServices(b);
  return engine::di::Scope(std::move(b), nullptr, "Root");
}

// loop is declared before sdk, so it is built first and destroyed last, and its services are there
// for the whole life of the facade.
struct SdkFeatureTest : ::testing::Test {
  engine::Loop loop;
  game::SdkFeature sdk;
  SdkFeatureTest() { Inject(sdk); }
  // The scope ends with this call, so the facade cannot go on using it afterwards. Being static
  // with a parameter, this also serves the facades that tests create themselves.
  static void Inject(game::SdkFeature& feature) {
    engine::di::Scope scope = EngineScope();
    feature.Inject(scope);
  }
  std::vector<std::string> ran;
  // The callback copies the name but holds the fixture by pointer, so it must not run after the
  // fixture is gone.
  std::function<void()> Reward(std::string name) {
    return [this, name] { ran.push_back(name); };
  }
  engine::platform::Platform& platform() { return loop.context().Service<engine::platform::Platform>(); }
};

}  // namespace

TEST_F(SdkFeatureTest, InitLogsBringsUpAnalyticsAndRaisesTheReadyEventAtOnceInOrder) {
  engine::log::Capture cap;
  sdk.InitDone.Add([this] { ran.push_back("GameStarter.StartGame"); });
  sdk.InitDone.Add([this] { ran.push_back("UiEntryPoint.Init"); });
  sdk.Init();
  // Nothing steps the loop between Init and this check, so both handlers must have run inside the
  // call, in the order they were added.
  EXPECT_EQ(ran, (std::vector<std::string>{"GameStarter.StartGame", "UiEntryPoint.Init"}));
  EXPECT_EQ(cap.IndexOf("Init SDK"), 0);
  EXPECT_EQ(cap.IndexOf("Analytics initialised"), 1);
  EXPECT_TRUE(platform().analytics.initialised());
}

TEST_F(SdkFeatureTest, InitWithoutHandlersOnlyLogsAndInitialisesAnalytics) {
  engine::log::Capture cap;
  sdk.Init();
  EXPECT_TRUE(cap.Contains(engine::log::Level::Info, "Init SDK"));
  EXPECT_TRUE(platform().analytics.initialised());
}

// All requests of a case are made first, with id 0, and then the reports come in. A newer request
// replaces the pending one, a report with another id pays nothing, and a paid reward is no longer
// pending: "upgrade" with reports 0 and 0 runs once.
TEST_F(SdkFeatureTest, RewardReportsRunTheLatestPendingRewardAtMostOnce) {
  struct Case {
    const char* name;
    std::vector<std::string> requests;
    std::vector<int> reports;
    std::vector<std::string> ran;
  };
  const Case cases[] = {
      {"two requests: only the second runs", {"double reward", "revive"}, {0}, {"revive"}},
      {"another id runs nothing", {"revive"}, {1}, {}},
      {"a report with nothing pending runs nothing", {}, {0}, {}},
      {"a second report runs nothing", {"upgrade"}, {0, 0}, {"upgrade"}},
  };
  for (const Case& c : cases) {
    // The 15 steps make 1.5 s, more than the ten steps after which a viewing is reported in the
    // next test.
    for (int i = 0; i < 15; ++i) loop.Step(0.1f);  // the stand-in's viewing of the last case ends unheard
    game::SdkFeature fresh;
    Inject(fresh);
    ran.clear();
    for (const std::string& r : c.requests) fresh.ShowRewardVideo(0, Reward(r));
    EXPECT_TRUE(ran.empty()) << c.name << ": nothing runs at the request";
    for (int id : c.reports) fresh.GetReward(id);
    EXPECT_EQ(ran, c.ran) << c.name;
  }
}

TEST_F(SdkFeatureTest, ThePlatformReportsAWatchedAdvertisementAboutASecondLater) {
  int paid = 0;
  sdk.ShowRewardVideo(0, [&paid] { ++paid; });
  EXPECT_EQ(paid, 0);
  // Nine steps of 0.1 s leave the reward unpaid; the tenth, below, pays it.
  for (int i = 0; i < 9; ++i) loop.Step(0.1f);
  EXPECT_EQ(paid, 0);
  loop.Step(0.1f);
  EXPECT_EQ(paid, 1);
  sdk.GetReward(0);  // late duplicate
  EXPECT_EQ(paid, 1);
}

TEST_F(SdkFeatureTest, AReportAfterTheFacadeIsGoneIsDropped) {
  // Declared outside the block, so a reward run after the facade is destroyed would still be
  // counted.
  int paid = 0;
  {
    game::SdkFeature shortLived;
    Inject(shortLived);
    shortLived.ShowRewardVideo(0, [&paid] { ++paid; });
  }
  for (int i = 0; i < 15; ++i) loop.Step(0.1f);
  EXPECT_EQ(paid, 0);
}

TEST_F(SdkFeatureTest, EveryDeviceIsMobileAndThePlatformCallsReachTheStandIn) {
  EXPECT_TRUE(sdk.IsMobile());
  EXPECT_EQ(sdk.ConvertPlatformLanguageType(), game::Language::English);
  sdk.SetReadyAPI();
  sdk.ShowFullScreen();
  sdk.SetLeaderboardScore(12);
  EXPECT_EQ(platform().ads.fullScreenRequests(), 1);
  EXPECT_EQ(platform().leaderboard.lastScore(), 12);
}

TEST_F(SdkFeatureTest, TheFullScreenTimerCountsFrameTimeUpToItsPeriodThenStartsOver) {
  loop.scenes().CreateScene("Root");
  auto ad = std::make_shared<game::AdConfig>();
  ad->TimeToShowFullScreen = 2;
  ad->CanShowFullScreen = true;
  auto& configs = engine::CreateObject("Configs").AddComponent<game::ConfigsFeature>();
  configs.AdConfig = ad;
  engine::di::Builder b;
  engine::di::RegisterEngineServices(b);
  b.RegisterInstance(configs);
  engine::di::Scope scope(std::move(b), nullptr, "Root");
  sdk.Inject(scope);

  // This one step sets a frame time of 0.5. The loop is not stepped again, so each AutoSave below
  // adds the same amount.
  loop.Step(0.5f);
  std::vector<float> timer;
  for (int i = 0; i < 6; ++i) {
    sdk.AutoSave();
    timer.push_back(sdk.fireTimeToShowFullScreen());
  }
  // The period is 2: four calls reach 2.0, the fifth finds the period reached and returns to 0,
  // and the sixth counts on to 0.5. Multiples of 0.5 are exact in a float, so plain equality
  // works.
  EXPECT_EQ(timer, (std::vector<float>{0.5f, 1.0f, 1.5f, 2.0f, 0.0f, 0.5f}));

  // The config object is shared with ConfigsFeature, so the change counts without a new Inject,
  // and the timer stands still at 0.5.
  ad->CanShowFullScreen = false;
  sdk.AutoSave();
  EXPECT_FLOAT_EQ(sdk.fireTimeToShowFullScreen(), 0.5f);
}
