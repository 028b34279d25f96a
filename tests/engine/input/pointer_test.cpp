/*
 * Feeds presses, moves, wheel steps and touches to the input service and checks what its pointer
 * reports after the loop steps. Input arrives by three ways: calls on the pointer itself, SDL
 * events through the service, and a script that plays into it. Whichever way is used, the input
 * waits until the next step, which turns all that arrived since the last one into a single frame's
 * state. A test therefore sends its events first, steps, and then reads.
 */
#include <vector>

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer.h"
#include "engine/input/scripted_pointer.h"

using engine::input::Pointer;

namespace {

// `input` and `pointer` refer to a service reached through the engine's frame context, so the loop
// is declared first and outlives them.
struct PointerTest : ::testing::Test {
  engine::Loop loop;
  engine::input::InputSystem& input = engine::Frame().Service<engine::input::InputSystem>();
  Pointer& pointer = engine::Frame().Service<engine::input::InputSystem>().pointer();
  void Step() { loop.Step(0.02f); }
  // The 1000 by 500 window size matters for fingers, whose positions are fractions of it.
  void Feed(const SDL_Event& e) { input.Feed(e, {1000, 500}); }
};

// `which` tells a real mouse from SDL's copy of a touch, which carries SDL_TOUCH_MOUSEID.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// Here x and y are fractions of the window from 0 to 1, not pixels. The device tells a touchscreen
// from SDL's copy of the mouse, SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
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
  // From (10, 20) to (15, 30). The next step, with no new movement, brings it back to zero while
  // the press goes on.
  EXPECT_EQ(pointer.delta(), glm::vec2(5, 10));
  Step();
  EXPECT_EQ(pointer.delta(), glm::vec2(0, 0));
  pointer.Up({15, 30});
  pointer.Wheel(1);
  pointer.Wheel(2);
  Step();
  EXPECT_FALSE(pointer.pressed());
  EXPECT_TRUE(pointer.releasedThisFrame());
  // Wheel steps within a frame add up: 1 + 2. They are gone one step later.
  EXPECT_EQ(pointer.wheel(), 3);
  Step();
  EXPECT_FALSE(pointer.releasedThisFrame());
  EXPECT_EQ(pointer.wheel(), 0);
}

TEST_F(PointerTest, TapWithinOneFrameIsBothAPressAndARelease) {
  pointer.Down({5, 5});
  pointer.Up({5, 5});
  Step();
  // Both edges are reported although the held state never shows the press, so code that reads just
  // pressed() would miss such a tap.
  EXPECT_TRUE(pointer.pressedThisFrame());
  EXPECT_TRUE(pointer.releasedThisFrame());
  EXPECT_FALSE(pointer.pressed());
}

TEST_F(PointerTest, MouseEventsActAsOneTouch) {
  Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1));  // not the touch button
  Step();
  EXPECT_FALSE(pointer.pressed());
  Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 50));
  Step();
  EXPECT_TRUE(pointer.pressedThisFrame());
  EXPECT_EQ(pointer.position(), glm::vec2(40, 50));
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 60;
  move.motion.y = 55;
  Feed(move);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  // A flipped wheel reports its steps with the opposite sign, so 1 is read as -1 below.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Feed(wheel);
  Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 55));
  Step();
  EXPECT_TRUE(pointer.releasedThisFrame());
  // From (40, 50) to (60, 55). The release in the same frame, at the place the move reached,
  // doesn't wipe the movement out.
  EXPECT_EQ(pointer.delta(), glm::vec2(20, 5));
  EXPECT_EQ(pointer.wheel(), -1);
}

// Fingers on a touchscreen: the first one down while none is is the primary touch, the pointer; none
// takes over until every finger is up. SDL's made-up twins (a mouse from a touch, a touch from the mouse)
// are dropped: the originals come too.
TEST_F(PointerTest, TheFirstFingerDownWhileNoneIsIsThePrimaryTouchUntilAllAreUp) {
  Feed(Finger(SDL_FINGERDOWN, 7, 0.1f, 0.2f));
  Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100, SDL_TOUCH_MOUSEID));
  Step();
  EXPECT_TRUE(pointer.pressedThisFrame());
  EXPECT_EQ(pointer.position(), glm::vec2(100, 100));  // normalised over the 1000×500 window
  Feed(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f));         // a second finger does not take over
  Feed(Finger(SDL_FINGERMOTION, 8, 0.6f, 0.6f));
  Feed(Finger(SDL_FINGERMOTION, 7, 0.2f, 0.2f));
  Step();
  // Finger 7 at 0.2 of 1000 and 0.2 of 500. Finger 8 was fed (0.6, 0.6) in the same frame and
  // would have given (600, 300).
  EXPECT_EQ(pointer.position(), glm::vec2(200, 100));
  Feed(Finger(SDL_FINGERUP, 7, 0.2f, 0.2f));
  Step();
  EXPECT_TRUE(pointer.releasedThisFrame());
  Feed(Finger(SDL_FINGERDOWN, 9, 0.9f, 0.9f));  // finger 8 is still down: no new primary
  Feed(Finger(SDL_FINGERMOTION, 8, 0.7f, 0.7f));
  Step();
  EXPECT_FALSE(pointer.pressed());
  // Still where finger 7 left it: neither finger 9's press nor finger 8's move counts.
  EXPECT_EQ(pointer.position(), glm::vec2(200, 100));
  // All four events fall into one frame, so the count of fingers down has to follow their order:
  // it reaches zero before finger 10 arrives.
  Feed(Finger(SDL_FINGERUP, 8, 0.7f, 0.7f));
  Feed(Finger(SDL_FINGERUP, 9, 0.9f, 0.9f));
  Feed(Finger(SDL_FINGERDOWN, 10, 0.3f, 0.4f));  // all were up: this one is primary
  Feed(Finger(SDL_FINGERDOWN, 11, 0.3f, 0.4f, SDL_MOUSE_TOUCHID));
  Step();
  EXPECT_TRUE(pointer.pressedThisFrame());
  EXPECT_EQ(pointer.position(), glm::vec2(300, 200));
}

TEST_F(PointerTest, ScriptPlaysOneFrameAStep) {
  engine::input::ScriptedPointer script(input);
  // Six frames: the press, three moves of (10, 20) each, the release, and the wheel.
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
  // Still readable after the loop because the wheel was the script's last frame and no step has
  // followed.
  EXPECT_EQ(pointer.wheel(), 2);
}

TEST_F(PointerTest, ScriptDetachesWhenItEnds) {
  {
    engine::input::ScriptedPointer script(input);
    // Queued but never played: the script is destroyed before a step. It must take itself off the
    // input, which would otherwise keep a pointer to a dead source.
    script.Press({1, 1});
  }
  EXPECT_EQ(input.source(), nullptr);
  Step();
  EXPECT_FALSE(pointer.pressed());
}
