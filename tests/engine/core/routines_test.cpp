/*
 * Checks in which frame, and at which point of it, a suspended coroutine resumes. Tests start
 * routines through the loop's Routines or through a component, step the loop by a set time and
 * compare the journal the routines write to. Further tests cover routines that end early: stopped
 * by id, destroyed with their owner, or ended by an exception.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"

using engine::Routine;
using Journal = std::vector<std::string>;

namespace {

// The tag is taken by value, so it lives in the coroutine frame across the waits. The journal is
// only referenced and must outlive the routine.
Routine Steps(Journal& j, std::string tag) {
  j.push_back(tag + "0");
  co_await engine::NextFrame{};
  j.push_back(tag + "1");
  co_await engine::NextFrame{};
  j.push_back(tag + "2");
}

struct RoutinesTest : ::testing::Test {
  Journal j;  // outlives the loop
  engine::Loop loop;
  engine::Routines& routines() { return loop.context().routines; }
  RoutinesTest() { loop.scenes().CreateScene("Test"); }
};

}  // namespace

TEST_F(RoutinesTest, FirstStepRunsAtOnceThenOneStepPerFrameInStartOrder) {
  routines().Start(Steps(j, "a"));
  routines().Start(Steps(j, "b"));
  EXPECT_EQ(j, (Journal{"a0", "b0"}));
  loop.Step(0.1f);
  EXPECT_EQ(j, (Journal{"a0", "b0", "a1", "b1"}));
  loop.Step(0.1f);
  EXPECT_EQ(j, (Journal{"a0", "b0", "a1", "b1", "a2", "b2"}));
  EXPECT_EQ(routines().count(), 0u);
}

TEST_F(RoutinesTest, NextFrameFromInsideAFrameWaitsForTheFollowingStep) {
  struct Starter : engine::Component {
    Journal* j = nullptr;
    bool once = false;
    void Update() override {
      if (!once) once = true, engine::Frame().routines.Start(Steps(*j, "u"));
    }
  };
  engine::CreateObject("s").AddComponent<Starter>().j = &j;
  loop.Step(0.1f);
  EXPECT_EQ(j, (Journal{"u0"}));  // the routine pass of this frame does not resume it again
  loop.Step(0.1f);
  EXPECT_EQ(j, (Journal{"u0", "u1"}));
}

TEST_F(RoutinesTest, WaitForSecondsResumesInTheFrameItsTimeComes) {
  auto wait = [](Journal& j, float s) -> Routine {
    co_await engine::WaitForSeconds{s};
    j.push_back("done");
  };
  struct Case {
    float dt, seconds;
    int frames;
  };
  // With dt 0.25, a wait of 0.3 s is still short after one frame and over after the second, at
  // 0.5. A wait of 0 still takes one frame. Ten steps of 0.1 must count as a full second despite
  // float rounding.
  for (Case c : {Case{0.1f, 1.0f, 10}, Case{0.1f, 0.0f, 1}, Case{0.25f, 0.3f, 2}, Case{0.02f, 0.5f, 25}}) {
    j.clear();
    routines().Start(wait(j, c.seconds));
    int frames = 0;
    while (j.empty() && frames < 1000) loop.Step(c.dt), ++frames;
    EXPECT_EQ(frames, c.frames) << c.dt << " " << c.seconds;
  }
}

TEST_F(RoutinesTest, TimeScaleSlowsGameTimeWaits) {
  auto wait = [](Journal& j) -> Routine {
    co_await engine::WaitForSeconds{1.0f};
    j.push_back("done");
  };
  routines().Start(wait(j));
  loop.time().timeScale = 0.5f;
  // At half speed each step adds 0.05 s of game time: 19 steps give 0.95 s and the twentieth
  // completes the second.
  for (int i = 0; i < 19; ++i) loop.Step(0.1f);
  EXPECT_TRUE(j.empty());
  loop.Step(0.1f);
  EXPECT_EQ(j.size(), 1u);
}

TEST_F(RoutinesTest, EndOfFrameResumesAfterEveryUpdateOfThatFrame) {
  struct Marker : engine::Component {
    Journal* j = nullptr;
    void LateUpdate() override { j->push_back("late"); }
  };
  auto r = [](Journal& j) -> Routine {
    co_await engine::EndOfFrame{};
    j.push_back("end");
    co_await engine::NextFrame{};
    j.push_back("next");
  };
  engine::CreateObject("m").AddComponent<Marker>().j = &j;
  loop.Step(0.1f);
  j.clear();
  routines().Start(r(j));
  loop.Step(0.1f);
  EXPECT_EQ(j, (Journal{"late", "end"}));
  loop.Step(0.1f);
  // "next" comes before the second "late": a NextFrame wait resumes ahead of LateUpdate, an
  // EndOfFrame wait after it.
  EXPECT_EQ(j, (Journal{"late", "end", "next", "late"}));
}

TEST_F(RoutinesTest, AwaitedRoutineRunsInlineAndResumesItsCaller) {
  auto outer = [](Journal& j) -> Routine {
    j.push_back("outer-begin");
    co_await Steps(j, "in");
    j.push_back("outer-end");
  };
  routines().Start(outer(j));
  EXPECT_EQ(j, (Journal{"outer-begin", "in0"}));
  loop.Step(0.1f);
  loop.Step(0.1f);
  // "in2" and "outer-end" fall in the same step, as the caller goes on at once when the awaited
  // routine finishes.
  EXPECT_EQ(j, (Journal{"outer-begin", "in0", "in1", "in2", "outer-end"}));
}

TEST_F(RoutinesTest, OwnedRoutineEndsWithItsComponentSharedOneDoesNot) {
  struct Owner : engine::Component {};
  auto forever = [](Journal& j, std::string tag) -> Routine {
    for (;;) {
      co_await engine::NextFrame{};
      j.push_back(tag);
    }
  };
  engine::Object& obj = engine::CreateObject("o");
  obj.AddComponent<Owner>().StartRoutine(forever(j, "owned"));
  routines().Start(forever(j, "shared"));
  loop.Step(0.1f);
  EXPECT_EQ(j, (Journal{"owned", "shared"}));
  engine::Destroy(obj);
  loop.Step(0.1f);  // destroyed at the end of this frame
  loop.Step(0.1f);
  // Destroy waits for the end of the frame, so "owned" is logged once more before it stops.
  EXPECT_EQ(j, (Journal{"owned", "shared", "owned", "shared", "shared"}));
}

TEST_F(RoutinesTest, StopFromInsideAndOutsideIsSafe) {
  engine::Routines::Id self = 0;
  auto stopper = [](Journal& j, engine::Routines::Id& id) -> Routine {
    co_await engine::NextFrame{};
    j.push_back("before");
    engine::Frame().routines.Stop(id);
    co_await engine::NextFrame{};
    j.push_back("after");  // never reached
  };
  // The id is passed by reference because Start returns it only after the routine has run to its
  // first wait. By the time the routine resumes and reads it, self has been assigned.
  self = routines().Start(stopper(j, self));
  auto other = routines().Start(Steps(j, "x"));
  routines().Stop(other);
  routines().Stop(other);
  EXPECT_FALSE(routines().Running(other));
  loop.Step(0.1f);
  loop.Step(0.1f);
  EXPECT_EQ(j, (Journal{"x0", "before"}));
  EXPECT_EQ(routines().count(), 0u);
}

TEST_F(RoutinesTest, ThrowingRoutineLogsAndEndsWithoutCrashing) {
  engine::log::Capture cap;
  engine::log::SetConsoleEnabled(false);
  auto bad = []() -> Routine {
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
  };
  routines().Start(bad());
  // The exception is thrown while the loop resumes the routine, so it must be caught inside Step.
  // The console is off meanwhile, and the capture still has to receive the error.
  loop.Step(0.1f);
  engine::log::SetConsoleEnabled(true);
  EXPECT_TRUE(cap.Contains(engine::log::Level::Error, "boom"));
  EXPECT_EQ(routines().count(), 0u);
}
