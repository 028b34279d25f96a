#include <vector>

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/input/pointer.h"
#include "engine/input/scripted_pointer.h"

using engine::input::Pointer;

namespace {

struct PointerTest : ::testing::Test {
  engine::Loop loop;
  Pointer& pointer = engine::input::CurrentPointer();
  void Step() { loop.Step(0.02f); }
};

SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

}  // namespace

TEST_F(PointerTest, EventsBecomeTheFrameStateAtTheNextLatch) {
  pointer.Down({10, 20});
  EXPECT_FALSE(pointer.pressed());  // not before the frame begins
  Step();
  EXPECT_TRUE(pointer.pressed());
  EXPECT_TRUE(pointer.pressedThisFrame());
  EXPECT_EQ(pointer.position(), glm::vec2(10, 20));
  pointer.Move({15, 30});
  Step();
  EXPECT_TRUE(pointer.pressed());
  EXPECT_FALSE(pointer.pressedThisFrame());
  EXPECT_EQ(pointer.delta(), glm::vec2(5, 10));
  Step();
  EXPECT_EQ(pointer.delta(), glm::vec2(0, 0));
  pointer.Up({15, 30});
  pointer.Wheel(1);
  pointer.Wheel(2);
  Step();
  EXPECT_FALSE(pointer.pressed());
  EXPECT_TRUE(pointer.releasedThisFrame());
  EXPECT_EQ(pointer.wheel(), 3);
  Step();
  EXPECT_FALSE(pointer.releasedThisFrame());
  EXPECT_EQ(pointer.wheel(), 0);
}

TEST_F(PointerTest, TapWithinOneFrameIsBothAPressAndARelease) {
  pointer.Down({5, 5});
  pointer.Up({5, 5});
  Step();
  EXPECT_TRUE(pointer.pressedThisFrame());
  EXPECT_TRUE(pointer.releasedThisFrame());
  EXPECT_FALSE(pointer.pressed());
}

TEST_F(PointerTest, MouseEventsActAsOneTouch) {
  pointer.Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1));  // not the touch button
  Step();
  EXPECT_FALSE(pointer.pressed());
  pointer.Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 50));
  Step();
  EXPECT_TRUE(pointer.pressedThisFrame());
  EXPECT_EQ(pointer.position(), glm::vec2(40, 50));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 60;
  move.motion.y = 55;
  pointer.Feed(move);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  pointer.Feed(wheel);
  pointer.Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 55));
  Step();
  EXPECT_TRUE(pointer.releasedThisFrame());
  EXPECT_EQ(pointer.delta(), glm::vec2(20, 5));
  EXPECT_EQ(pointer.wheel(), -1);
}

TEST_F(PointerTest, ScriptPlaysOneFrameAStep) {
  engine::input::ScriptedPointer script(pointer);
  script.Drag({0, 0}, {30, 60}, 3).Wheel(2);
  std::vector<glm::vec2> positions;
  std::vector<int> flags;  // 1 pressed this frame, 2 released this frame
  while (!script.done()) {
    Step();
    positions.push_back(pointer.position());
    flags.push_back((pointer.pressedThisFrame() ? 1 : 0) | (pointer.releasedThisFrame() ? 2 : 0));
  }
  EXPECT_EQ(positions, (std::vector<glm::vec2>{{0, 0}, {10, 20}, {20, 40}, {30, 60}, {30, 60}, {30, 60}}));
  EXPECT_EQ(flags, (std::vector<int>{1, 0, 0, 0, 2, 0}));
  EXPECT_EQ(pointer.wheel(), 2);
}

TEST_F(PointerTest, ScriptDetachesWhenItEnds) {
  {
    engine::input::ScriptedPointer script(pointer);
    script.Press({1, 1});
  }
  EXPECT_EQ(pointer.source(), nullptr);
  Step();
  EXPECT_FALSE(pointer.pressed());
}
