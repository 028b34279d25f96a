// Actions of the authored "Player" map (and small ones of the tests' own) driven through the real loop by
// the scripted pointer, which takes the mouse's path: what each action does frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_scancode.h>
#include <nlohmann/json.hpp>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/action_set.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer.h"
#include "engine/io/load_error.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/rx/alloc_probe.h"

using engine::input::Action;
using engine::input::ActionContext;
using engine::input::MouseButton;
using Frames = std::vector<std::string>;

namespace {

// Members are built in declaration order and destroyed in reverse: the loop first, then the input
// service, the script that feeds it, and last the set that reads from it. So the set goes before
// the input it was given, and the loop outlives them all.
struct ActionFixture : ::testing::Test {
  engine::Loop loop;
  engine::input::InputSystem& input = engine::Frame().Service<engine::input::InputSystem>();
  engine::input::ScriptedPointer script{input};
  std::unique_ptr<engine::input::ActionSet> set;

  // Loads the authored player map unless a derived fixture passes another file, and enables the
  // set at once, so a test can step the loop straight away.
  explicit ActionFixture(const std::string& file = HC_ASSETS_DIR "/input/Player.json") {
    loop.scenes().CreateScene("Input");
    set = std::make_unique<engine::input::ActionSet>(input.LoadActions(file), input);
    set->Enable();
  }
  // The file must hold a map named "Player" with this action, because both lookups are
  // dereferenced on the spot. The action belongs to the set, so the reference must not be used
  // once the set is reset.
  Action& Get(const char* name) { return *set->FindMap("Player")->FindAction(name); }

  // What `action` did in each frame until the script ends, as "started performed canceled" in order.
  Frames Record(Action& action) {
    // One entry per frame, and a frame without callbacks keeps its empty string. Press, idle,
    // release, idle on AimPressUp therefore gives four entries: "started", "", "performed", "".
    Frames frames;
    std::string* now = nullptr;
    // Builds a handler that appends its word to the current frame's entry. It holds `now` by
    // reference, so it follows the pointer from frame to frame; two callbacks in one frame are
    // joined by a space, as in "started performed".
    auto note = [&now](const char* what) {
      return [&now, what](const ActionContext&) {
        if (!now->empty()) *now += ' ';
        *now += what;
      };
    };
    // The handlers refer to the local `now`, so the subscriptions are kept in locals that end with
    // this call.
    auto a = action.started.Subscribe(note("started"));
    auto b = action.performed.Subscribe(note("performed"));
    auto c = action.canceled.Subscribe(note("canceled"));
    while (!script.done()) {
      frames.emplace_back();
      // Taken again after each emplace_back, since a growing vector may move its strings and leave
      // the old pointer dangling. It must be set before the step, which is when the callbacks run.
      now = &frames.back();
      loop.Step(0.02f);
    }
    return frames;
  }
};

// One row of the table: `play` queues steps on the script, and `expected` has one entry for each
// frame those steps take.
struct Case {
  const char* name;
  const char* action;
  std::function<void(engine::input::ScriptedPointer&)> play;
  Frames expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Failures then print the row's name instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

struct PlayerActions : ActionFixture, ::testing::WithParamInterface<Case> {};

const glm::vec2 kAt{300, 200};

}  // namespace

// The steps must be queued before Record, whose loop runs until the script is done and would
// return no frames for an empty one.
TEST_P(PlayerActions, Do) {
  const Case& c = GetParam();
  c.play(script);
  EXPECT_EQ(Record(Get(c.action)), c.expected);
}

// The generator at the end turns the row's name into the test's name, so names must be unique and
// made of letters and digits. Idle(3) counts as three frames, which is why FirePress expects three
// empty entries between its press and its cancel.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerActions,
    ::testing::Values(
        Case{"TheEndOfATouchPerformsAimPressUp",
             "AimPressUp",
             [](auto& s) { s.Press(kAt).Idle().Release().Idle(); },
             {"started", "", "performed", ""}},
        Case{"LettingGoOfTheRightButtonPerformsAimPressUp",
             "AimPressUp",
             [](auto& s) { s.Button(MouseButton::Right, true).Idle().Button(MouseButton::Right, false); },
             {"started", "", "performed"}},
        Case{"ATapWithinOneFrameStillPerformsAimPressUp",
             "AimPressUp",
             [](auto& s) { s.TapInOneFrame(kAt).Idle(); },
             {"started performed", ""}},
        Case{"TheRightButtonPerformsAimMouseWhenPressedAndCancelsItWhenLetGo",
             "AimMouse",
             [](auto& s) { s.Button(MouseButton::Right, true).Idle().Button(MouseButton::Right, false); },
             {"started performed", "", "canceled"}},
        Case{"TheLeftButtonPerformsFirePressWhenDownAndCancelsItWhenUp",
             "FirePress",
             [](auto& s) { s.Press(kAt).Idle(3).Release(); },
             {"started performed", "", "", "", "canceled"}},
        Case{"ATouchMovingPerformsLookDeltaEachFrameItMovesAndCancelsAtRest",
             "LookDelta",
             [](auto& s) { s.Press(kAt).MoveTo(kAt + glm::vec2(10, 0)).Idle().Release(); },
             {"", "started performed", "canceled", ""}},
        Case{"AFingerOnTheScreenIsATouch",
             "AimPressUp",
             [](auto& s) { s.FingerDown(3, kAt).FingerMove(3, kAt + glm::vec2(5, 5)).FingerUp(3, kAt); },
             {"started", "", "performed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionFixture, LookHoldIsPressedOnlyWhileTheScreenIsTouched) {
  Action& hold = Get("LookHold");
  std::vector<bool> pressed;
  // Six frames: the move, then the drag's press, two moves and release, then the idle one. The
  // move before the press must leave the action unpressed, and so must the frame of the release.
  script.MoveTo(kAt).Drag(kAt, kAt + glm::vec2(40, 0), 2).Idle();
  while (!script.done()) {
    loop.Step(0.02f);
    pressed.push_back(hold.IsPressed());
  }
  EXPECT_EQ(pressed, (std::vector<bool>{false, true, true, true, false, false}));
}

// A drag with the mouse moves the touch and the mouse alike: the look takes the larger, not the sum, in
// pixels of this frame with y up. The mouse alone, without a button, moves it too.
TEST_F(ActionFixture, LookDeltaIsTheMostActuatedControlsPixelsThisFrameWithYUp) {
  Action& look = Get("LookDelta");
  std::vector<glm::vec2> values;
  // Script positions have y down. Moving by (30, -20) reads as (30, 20); a sum of touch and mouse
  // would give (60, 40). Moving to the same place again reads zero, because the value is a
  // movement within the frame and not a distance from the press.
  script.Press(kAt).MoveTo(kAt + glm::vec2(30, -20)).MoveTo(kAt + glm::vec2(30, -20)).Release();
  // With the button up, going from offset (30, -20) to (20, 0) is (-10, 20) on the screen, which
  // reads as (-10, -20).
  script.MoveTo(kAt + glm::vec2(20, 0)).Idle();
  while (!script.done()) {
    loop.Step(0.02f);
    values.push_back(look.ReadVector2());
  }
  EXPECT_EQ(values, (std::vector<glm::vec2>{{0, 0}, {30, 20}, {0, 0}, {0, 0}, {-10, -20}, {0, 0}}));
}

TEST_F(ActionFixture, CallbacksRunFirstInTheFrameBeforeThePointerEventsAndTheUpdates) {
  std::vector<std::string> order;
  // Writes into the test's own list, so the updates, the pointer events and the action callback
  // share one order.
  struct Probe : engine::Component, engine::ui::PointerDownHandler {
    std::vector<std::string>* order = nullptr;
    void Update() override { order->push_back("update"); }
    void OnPointerDown(const engine::ui::PointerEvent&) override { order->push_back("pointer down"); }
  };
  engine::Object& canvas = engine::CreateObject("Canvas");
  engine::ui::RectOf(canvas);
  canvas.AddComponent<engine::ui::Canvas>();
  engine::Object& button = engine::CreateObject("Button", &canvas.transform());
  // Large enough for the press at kAt to land on it, with the Image below as the thing to hit.
  engine::ui::RectOf(button).SetAnchor({0, 0}, {0, 0}, {0, 0}, {1280, 720});
  button.AddComponent<engine::ui::Image>();
  button.AddComponent<Probe>().order = &order;
  // This frame runs Probe's update before any input. Its entry is cleared, so the list then holds
  // just the frame of the press.
  loop.Step(0.02f);
  order.clear();
  auto s = Get("FirePress").performed.Subscribe([&](const ActionContext&) { order.push_back("fire"); });
  script.Press(kAt);
  loop.Step(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"fire", "pointer down", "update"}));
}

// A raise calls the handlers present when it began: one removed by another meanwhile is still told.
// A handler may also destroy the whole set.
TEST_F(ActionFixture, ARaiseCallsItsHandlersOfThatMomentAndSurvivesTheSetGoing) {
  Action& fire = Get("FirePress");
  int second = 0;
  // Declared before the first handler, which captures it by reference, and filled in when the
  // second is added. The first handler runs later, during the raise, and so sees the real id.
  engine::rx::Event<const ActionContext&>::Id secondId = 0;
  fire.performed.Add([&](const ActionContext&) {
    // The removal has to come before the reset: `fire` lives in the set, and the reference is dead
    // once the set is gone.
    fire.performed.Remove(secondId);
    set.reset();
  });
  secondId = fire.performed.Add([&](const ActionContext&) { ++second; });
  script.Press(kAt).Release().Idle();
  while (!script.done()) loop.Step(0.02f);
  // The one press reached the second handler although the first had already removed it. The
  // remaining frames of the script then run without a set.
  EXPECT_EQ(second, 1);
  EXPECT_EQ(set, nullptr);
}

TEST_F(ActionFixture, DisablingCancelsWhatIsInProgressAndAButtonHeldSinceEnableWaitsForALetGo) {
  Action& fire = Get("FirePress");
  Frames seen;
  auto p = fire.performed.Subscribe([&](const ActionContext&) { seen.push_back("performed"); });
  auto c = fire.canceled.Subscribe([&](const ActionContext&) { seen.push_back("canceled"); });
  script.Press(kAt);
  loop.Step(0.02f);
  // The cancel is raised inside Disable itself: it is checked below with no step in between.
  fire.Disable();
  EXPECT_EQ(seen, (Frames{"performed", "canceled"}));
  EXPECT_FALSE(fire.IsPressed());
  fire.Enable();  // still held: not a press
  loop.Step(0.02f);
  // Two frames, one for each of the steps below. The release adds no "canceled", since the button
  // held across Enable never counted as a press; the new press after it performs again.
  script.Release().Press(kAt);
  loop.Step(0.02f);
  loop.Step(0.02f);
  EXPECT_EQ(seen, (Frames{"performed", "canceled", "performed"}));
}

// Every frame each enabled action reads its controls; a drag performs the look each frame and presses
// come and go. None of it allocates once running.
TEST_F(ActionFixture, ReadingTheControlsEveryFrameAllocatesNothing) {
  int looks = 0;
  auto s = Get("LookDelta").performed.Subscribe([&](const ActionContext&) { ++looks; });
  // Drives the input service directly rather than stepping the loop, so that the allocation count
  // covers the input work alone. The left button goes down at frames 0, 8, 16 and up at 4, 12, 20;
  // the right goes down at 0, 12 and up at 6, 18.
  auto frame = [&](int i) {
    input.MouseMove({100.0f + 7 * i, 300.0f + i % 2});  // a new movement every frame
    if (i % 4 == 0) input.MouseButtonChange(MouseButton::Left, i % 8 == 0, {100.0f + 7 * i, 300});
    if (i % 6 == 0) input.MouseButtonChange(MouseButton::Right, i % 12 == 0, {100.0f + 7 * i, 300});
    input.Update();
  };
  // Warm-up, so that storage which grows on first use has grown before counting starts. The button
  // pattern repeats after 24 frames, the common multiple of 8 and 12, so the measured half makes
  // the same presses as this one.
  for (int i = 0; i < 24; ++i) frame(i);
  test::AllocationScope scope;
  for (int i = 24; i < 48; ++i) frame(i);
  EXPECT_EQ(scope.count(), 0u);
  // Counted over all 48 frames: it shows that the look really performed, as a count of zero
  // allocations would also come from input that did nothing.
  EXPECT_GE(looks, 40);
}

// The same fixture over a small map of the tests' own. Get still looks in a map named "Player", so
// keys.json must have one.
struct KeyActions : ActionFixture {
  KeyActions() : ActionFixture(HC_FIXTURES_DIR "/input/keys.json") {}
};

TEST_F(KeyActions, AKeyBindingPressesLikeAButton) {
  script.KeyChange(SDL_SCANCODE_SPACE, true).Idle().KeyChange(SDL_SCANCODE_SPACE, false);
  EXPECT_EQ(Record(Get("Capture")), (Frames{"started performed", "", "canceled"}));
}

// An action set that does not load names the file and the JSON path of the bad field.
TEST(ActionSetErrors, NameTheFileAndTheField) {
  // One edit that breaks the valid set, with the path and the text its error must contain.
  struct Bad {
    const char* name;
    const char* edit;  // JSON patch on the valid map's first binding or action
    const char* where;
    const char* what;
  };
  // The edits replace existing fields, except the unknown one, which needs "add": a JSON patch
  // can't replace a member that isn't there.
  const Bad cases[] = {
      {"UnknownInteraction", R"J([{"op":"replace","path":"/maps/0/bindings/0/interactions","value":"Tap"}])J",
       "/maps/0/bindings/0/interactions", "unknown interaction 'Tap'"},
      {"BadPressBehaviour",
       R"J([{"op":"replace","path":"/maps/0/bindings/0/interactions","value":"Press(behavior=2)"}])J",
       "/maps/0/bindings/0/interactions", "behavior '2'"},
      {"UnknownControl", R"J([{"op":"replace","path":"/maps/0/bindings/0/path","value":"<Gamepad>/start"}])J",
       "/maps/0/bindings/0/path", "no control '<Gamepad>/start'"},
      {"UnknownAction", R"J([{"op":"replace","path":"/maps/0/bindings/0/action","value":"Jump"}])J",
       "/maps/0/bindings/0/action", "no action 'Jump' in map 'Player'"},
      {"Processors", R"J([{"op":"replace","path":"/maps/0/bindings/0/processors","value":"invert"}])J",
       "/maps/0/bindings/0/processors", "not supported"},
      {"UnknownType", R"J([{"op":"replace","path":"/maps/0/actions/0/type","value":"Trigger"}])J",
       "/maps/0/actions/0/type", "expected Button, Value or PassThrough"},
      {"UnknownField", R"J([{"op":"add","path":"/maps/0/actions/0/speed","value":2}])J",
       "/maps/0/actions/0/speed", "unknown field"},
  };
  // Has a single action and a single binding, so index 0 in the patches below always names them.
  const nlohmann::json valid = nlohmann::json::parse(R"({"name": "P", "maps": [{"name": "Player",
      "actions": [{"name": "Fire", "type": "Button"}],
      "bindings": [{"path": "<Mouse>/leftButton", "action": "Fire", "interactions": "", "processors": ""}]}]})");
  // The unedited set must load, or the errors below could come from something other than their
  // patch.
  EXPECT_NO_THROW(engine::input::ReadActionSet(valid, "keys.json"));
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // `patch` returns an edited copy and leaves `valid` as it was, so the cases don't build on
      // one another.
      engine::input::ReadActionSet(valid.patch(nlohmann::json::parse(c.edit)), "input/Bad.json");
      ADD_FAILURE() << "loaded";
    } catch (const engine::io::LoadError& e) {
      const std::string message = e.what();
      // The file name must stand directly before the path; the reason, checked next, may be
      // anywhere in the message.
      EXPECT_NE(message.find(std::string("input/Bad.json: ") + c.where), std::string::npos) << message;
      EXPECT_NE(message.find(c.what), std::string::npos) << message;
    }
  }
}
