#include "engine/core/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::FramePacer;
using Mode = FramePacer::Mode;
using std::chrono::milliseconds;

double Ms(FramePacer::Clock::duration d);

// A clock the test moves: each frame takes `work`, a sleep moves it to its deadline, and a vsynced
// swap (when `swapWaits`) to the next refresh.
struct FakeTime {
  FramePacer::Clock::time_point now{std::chrono::seconds(100)};
  std::vector<double> sleptMs;  // each sleep's length
  FramePacer::Time Time() {
    return {[this] { return now; },
            [this](FramePacer::Clock::time_point until) {
              sleptMs.push_back(Ms(until - now));
              if (until > now) now = until;
            }};
  }
};

constexpr double kPeriodMs = 1000.0 / 60;

double Ms(FramePacer::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

TEST(FramePacer, DeadlinesHoldFramesToSixtyASecondWithoutACatchUpBurst) {
  FakeTime clock;
  FramePacer pacer(Mode::Deadlines, 0, clock.Time());
  pacer.FrameDone();  // the deadlines count from the end of the first frame
  const auto start = clock.now;
  for (int i = 0; i < 60; ++i) {
    clock.now += milliseconds(4);  // the frame's work
    pacer.FrameDone();
  }
  EXPECT_NEAR(std::chrono::duration<double>(clock.now - start).count(), 1.0, 0.001);
  // One long frame: the next deadline counts from its end, the frame after waits a whole period again.
  clock.now += milliseconds(50);
  pacer.FrameDone();
  const auto afterLong = clock.now;
  clock.now += milliseconds(4);
  pacer.FrameDone();
  EXPECT_NEAR(Ms(clock.now - afterLong), kPeriodMs, 0.01);
}

TEST(FramePacer, AHoldingVsyncIsLeftToPaceAndOneThatDoesNotWaitFallsBackToDeadlines) {
  struct Case {
    const char* name;
    double frameMs;  // between frames, as the swaps let them come
    Mode after;
  };
  const Case cases[] = {{"a 60 Hz display's swaps wait", kPeriodMs, Mode::Vsync},
                        {"a virtual display's swaps return at once", 2.0, Mode::Deadlines}};
  for (const Case& c : cases) {
    FakeTime clock;
    FramePacer pacer(Mode::Vsync, 60, clock.Time());
    for (int i = 0; i <= FramePacer::kJudged; ++i) {
      clock.now += std::chrono::duration_cast<FramePacer::Clock::duration>(
          std::chrono::duration<double, std::milli>(c.frameMs));
      pacer.FrameDone();
    }
    EXPECT_EQ(pacer.mode(), c.after) << c.name;
    if (c.after == Mode::Deadlines) {
      EXPECT_FALSE(clock.sleptMs.empty()) << c.name << ": sleeps from the frame it decided";
    } else {
      EXPECT_TRUE(clock.sleptMs.empty()) << c.name;
    }
  }
}

TEST(FramePacer, AnUnpacedRunNeverWaits) {
  FakeTime clock;
  FramePacer pacer(Mode::Unpaced, 0, clock.Time());
  for (int i = 0; i < 100; ++i) pacer.FrameDone();
  EXPECT_TRUE(clock.sleptMs.empty());
}
