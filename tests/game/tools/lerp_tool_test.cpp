// DoJump on a stepped clock of 1/8 s: a straight line toward the point above the end, a share of the way
// per frame, ending one step short of the target.
#include "game/tools/lerp_tool.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/frame_context.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "tests/engine/core/near.h"

namespace {

// A power of two, so the summed times are exact in binary and positions can be compared without
// tolerance.
constexpr float kDt = 0.125f;

class DoJumpTest : public ::testing::Test {
 protected:
  DoJumpTest() {
    // Must come first: the objects are created without naming a scene.
    loop.scenes().CreateScene("Level_1");
    start = &engine::CreateObject("Jumper").transform();
    end = &engine::CreateObject("Roof").transform();
    end->SetLocalPosition({8, 0, 0});
  }
  // Starts the jump with a height of 2 above the end point. The callback stores the frame number,
  // which shows when the end was called as well as whether it was.
  void Jump(float duration, float delay) {
    id = engine::Frame().routines.Start(game::LerpTool::DoJump(
        start, end, 2, duration, [this] { endedAt = loop.time().frameCount; }, delay));
  }
  glm::vec3 Step() {
    loop.Step(kDt);
    return start->position();
  }

  engine::Loop loop;
  engine::Transform* start = nullptr;
  engine::Transform* end = nullptr;
  engine::Routines::Id id = 0;
  // Stays -1 until the callback runs.
  int64_t endedAt = -1;
};

TEST_F(DoJumpTest, MovesAShareOfTheWayEachFrameAndEndsShortOfThePointAboveTheEnd) {
  Jump(1, 0);
  std::vector<float> xs;
  // Each step places the jumper at start + t * way, then advances t by 1/8. The first step has t =
  // 0, so the eighth has 7/8 and x = 7.
  for (int i = 0; i < 8; ++i) xs.push_back(Step().x);
  EXPECT_EQ(xs, (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7})) << "t = 0 in the first frame after the delay";
  EXPECT_TRUE(test::Near(start->position(), {7, 1.75f, 0})) << "7/8 of the way to (8, 2, 0)";
  EXPECT_EQ(endedAt, -1);
  // Here t reaches 1: the routine calls the end and finishes without another move.
  Step();
  EXPECT_EQ(endedAt, 9);
  EXPECT_TRUE(test::Near(start->position(), {7, 1.75f, 0})) << "never placed on the target";
  EXPECT_FALSE(engine::Frame().routines.Running(id));
}

TEST_F(DoJumpTest, FollowsAMovingEndPointAndTakesItsStartBeforeTheDelay) {
  start->SetLocalPosition({0, 0, 0});
  // 0.25 s is two steps of the clock: the first only waits, the second already places the jumper
  // at t = 0.
  Jump(1, 0.25f);
  start->SetLocalPosition({5, 5, 5});  // moved during the delay: the jump still starts from (0, 0, 0)
  Step();
  EXPECT_TRUE(test::Near(start->position(), {5, 5, 5})) << "still waiting";
  EXPECT_TRUE(test::Near(Step(), {0, 0, 0}));
  // Brings t to 3/8; the next step uses 4/8 with the end point's new place, giving half of (8, 2,
  // 8).
  for (int i = 0; i < 3; ++i) Step();
  end->SetLocalPosition({8, 0, 8});
  EXPECT_TRUE(test::Near(Step(), {4, 1, 4})) << "halfway to the point above where the end is now";
}

TEST_F(DoJumpTest, DurationZeroOnlyCallsTheEndAfterTheDelay) {
  start->SetLocalPosition({1, 2, 3});
  // With no duration there is no movement phase, so the position set above must survive.
  Jump(0, 0.25f);
  Step();
  EXPECT_EQ(endedAt, -1);
  Step();
  EXPECT_EQ(endedAt, 2) << "right after the delay";
  EXPECT_TRUE(test::Near(start->position(), {1, 2, 3}));
}

TEST_F(DoJumpTest, EndsWithoutItsEndWhenEitherTransformIsDestroyedMidJump) {
  for (bool destroyEnd : {true, false}) {
    SCOPED_TRACE(destroyEnd ? "end point destroyed" : "jumper destroyed");
    // Each round needs new objects, since the previous one destroyed one of the pair.
    start = &engine::CreateObject("Jumper").transform();
    end = &engine::CreateObject("Roof").transform();
    end->SetLocalPosition({8, 0, 0});
    endedAt = -1;
    Jump(1, 0);
    Step();
    Step();
    engine::Destroy((destroyEnd ? end : start)->object());
    const glm::vec3 last = start->position();
    loop.Step(kDt);  // the object goes at the end of this frame, so this frame still moves
    // Checked only when the end point was destroyed: in the other round the jumper itself is gone
    // after the step, and its transform must not be read.
    if (destroyEnd) {
      EXPECT_TRUE(test::Near(start->position(), last + glm::vec3(1, 0.25f, 0)));
    }
    // More steps than the whole jump takes, so an end that was merely late would show up.
    for (int i = 0; i < 10; ++i) loop.Step(kDt);
    EXPECT_EQ(endedAt, -1);
    EXPECT_FALSE(engine::Frame().routines.Running(id));
  }
}

}  // namespace
