// The player's two input variants in a character scope of their own under a root that has the HUD and
// the engine's input: what reaches the character, locked and unlocked, and what ends with it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/scope.h"
#include "engine/input/scripted_pointer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/characters/input/player_mobile_input.h"
#include "game/characters/input/player_pc_input.h"
#include "game/ui/hud/hud_window_view_model.h"

using engine::input::MouseButton;
using Journal = std::vector<std::string>;

namespace {

// Sets up what outlives a character: the loop, the HUD, a panel to touch and the root scope.
// Characters are built per test in child scopes, a scripted pointer drives them, and their events
// land in one journal. Members are initialised in declaration order, so loop precedes the scene
// taken from it and input precedes the script bound to it.
struct PlayerInputFixture : ::testing::Test {
  static constexpr float kDt = 0.02f;
  engine::Loop loop;
  engine::input::InputSystem& input = engine::Frame().Service<engine::input::InputSystem>();
  engine::input::ScriptedPointer script{input};
  engine::Scene& scene = loop.scenes().CreateScene("Root");
  game::HudWindowViewModel* hud = nullptr;
  std::unique_ptr<engine::di::Scope> root;
  Journal journal;

  PlayerInputFixture() {
    loop.context().assets.SetRoot(HC_ASSETS_DIR);
    hud = &scene.CreateObject("Hud").AddComponent<game::HudWindowViewModel>();
    // A panel over the left third of the screen: the UI under a finger there.
    engine::Object& canvas = scene.CreateObject("Canvas");
    engine::ui::RectOf(canvas);
    canvas.AddComponent<engine::ui::Canvas>();
    engine::Object& panel = scene.CreateObject("Panel", &canvas.transform());
    // The panel spans x from 0 to 400, so a pointer at (100, 300) is over the UI and kOpen at x
    // 900 is not.
    engine::ui::RectOf(panel).SetAnchor({0, 0}, {0, 0}, {0, 0}, {400, 720});
    panel.AddComponent<engine::ui::Image>();
    engine::di::Builder b;
    // The HUD and the input system are registered in the root alone. Each character's scope finds
    // them through its parent.
    b.RegisterInstance(*hud);
    b.RegisterInstance(input);
    root = std::make_unique<engine::di::Scope>(std::move(b), nullptr, "Root");
    root->Build();
  }
  // Characters are locals of the test body, so their scopes are gone before the root is disposed
  // here.
  ~PlayerInputFixture() override { root->Dispose(); }

  // A character's scope with its input, and the events of that input noted in the journal.
  struct Character {
    std::unique_ptr<engine::di::Scope> scope;
    game::IPlayerInput* input = nullptr;
    // Declared last and so destroyed first: the notes unsubscribe before the scope that holds the
    // input goes away.
    engine::rx::CompositeSubscription notes;
  };
  // Builds the touch or the mouse variant behind the same interface, so the tests differ only in
  // the flag. The tag is put before each journal entry to tell two characters apart.
  std::unique_ptr<Character> Build(bool mobile, const char* tag = "") {
    engine::di::Builder b;
    if (mobile)
      b.Register<game::PlayerMobileInput>(engine::di::Lifetime::Scoped).As<game::IPlayerInput>();
    else
      b.Register<game::PlayerPCInput>(engine::di::Lifetime::Scoped).As<game::IPlayerInput>();
    auto c = std::make_unique<Character>();
    c->scope = std::make_unique<engine::di::Scope>(std::move(b), root.get(), "Player");
    c->scope->Build();
    c->input = &c->scope->Resolve<game::IPlayerInput>();
    // Each handler keeps its own copy of the tag, as the subscriptions outlive this call.
    const std::string t = tag;
    c->notes.Add(c->input->AimPressDownEvent().Subscribe([this, t] { journal.push_back(t + "aim down"); }));
    c->notes.Add(c->input->AimPressUpEvent().Subscribe([this, t] { journal.push_back(t + "aim up"); }));
    c->notes.Add(c->input->FirePressEvent().Subscribe([this, t] { journal.push_back(t + "fire"); }));
    return c;
  }
  // Steps until the script has run out and no further. A button that was not released stays held,
  // and the last scripted move is still this frame's drag when a test reads it.
  void Play() {
    while (!script.done()) loop.Step(kDt);
  }
};

// One row: which variant, whether it is locked before the act, and what must come of it. The
// journal is compared whole and in order, so an extra event fails the row as well.
struct LockCase {
  const char* name;
  bool mobile;
  bool locked;
  std::function<void(PlayerInputFixture&)> act;
  Journal expected;
  bool attacking;  // when the act is over
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

struct LockRules : PlayerInputFixture, ::testing::WithParamInterface<LockCase> {};

const glm::vec2 kOpen{900, 360};  // away from the UI

// A complete tap away from the UI. On the touch variant only its end is heard, as aim up; the aim
// itself starts from the HUD's command.
void Touch(PlayerInputFixture& f) {
  f.script.Press(kOpen).Idle().Release();
  f.Play();
}
// Runs the HUD's command directly, with no pointer involved. The mouse variant must not answer it.
void Aim(PlayerInputFixture& f) { f.hud->GoToAimCommand.Execute(); }
void RightClick(PlayerInputFixture& f) {
  f.script.Button(MouseButton::Right, true).Idle().Button(MouseButton::Right, false);
  f.Play();
}
// Leaves the button down when the script ends, so that IsAttacking is read while it is still held.
void LeftHold(PlayerInputFixture& f) {
  f.script.Press(kOpen).Idle();
  f.Play();
}

}  // namespace

// The lock is set before the act, so each locked row shows what passes an input that was locked
// all along. Locking in the middle of an action is tested separately below.
TEST_P(LockRules, Apply) {
  const LockCase& c = GetParam();
  auto character = Build(c.mobile);
  if (c.locked) character->input->LockInputs();
  c.act(*this);
  EXPECT_EQ(journal, c.expected);
  EXPECT_EQ(character->input->IsAttacking(), c.attacking);
}

// A release always passes; presses and fire only while unlocked; the touch variant never fires.
INSTANTIATE_TEST_SUITE_P(
    Table, LockRules,
    ::testing::Values(
        LockCase{"TouchTheAreaAims", true, false, Aim, {"aim down"}, false},
        LockCase{"TouchTheAreaLockedDoesNothing", true, true, Aim, {}, false},
        LockCase{"TouchEndLetsGoOfTheAim", true, false, Touch, {"aim up"}, false},
        LockCase{"TouchEndLockedStillLetsGo", true, true, Touch, {"aim up"}, false},
        LockCase{"TouchNeverFires", true, false, LeftHold, {}, false},
        LockCase{"MouseRightButtonAimsAndItsReleaseLetsGo",
                 false,
                 false,
                 RightClick,
                 {"aim down", "aim up"},
                 false},
        LockCase{"MouseRightButtonLockedOnlyLetsGo", false, true, RightClick, {"aim up"}, false},
        LockCase{"MouseLeftButtonFiresAndAttacksWhileHeld", false, false, LeftHold, {"fire"}, true},
        LockCase{"MouseLeftButtonLockedDoesNothing", false, true, LeftHold, {}, false},
        LockCase{"MouseIgnoresTheHudArea", false, false, Aim, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerInputFixture, LockingWhileFiringKeepsAttackingUntilAReleaseWhileUnlocked) {
  auto character = Build(false);
  LeftHold(*this);
  character->input->LockInputs();
  // This release comes while locked, so the attack is not ended by it. The right button differs:
  // its release lets go of the aim even when locked.
  script.Release().Idle();
  Play();
  EXPECT_TRUE(character->input->IsAttacking());
  character->input->UnlockInputs();
  // Once unlocked, a new press and release are played, and that release is what ends the attack.
  script.Press(kOpen).Release();
  Play();
  EXPECT_FALSE(character->input->IsAttacking());
}

// One row of a look reading. The script is passed alone because a look needs nothing from the HUD.
// The expected value flips y: a move of (12, 5) on the screen reads as (12, -5).
struct LookCase {
  const char* name;
  bool mobile;
  bool locked;
  std::function<void(engine::input::ScriptedPointer&)> move;  // the frame read is the last
  glm::vec2 expected;
};
// Has to stand in the same namespace as LookCase, or GoogleTest would not find it by the
// argument's type.
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

struct Look : PlayerInputFixture, ::testing::WithParamInterface<LookCase> {};

TEST_P(Look, Reads) {
  const LookCase& c = GetParam();
  auto character = Build(c.mobile);
  if (c.locked) character->input->LockInputs();
  c.move(script);
  Play();
  // An exact comparison works here because the drags are whole pixels that floats hold without
  // rounding.
  EXPECT_EQ(character->input->LookInputValue(), c.expected);
}

// Pixels of this frame's drag, y up; zero over the UI, without a touch (on the touch variant) or locked.
INSTANTIATE_TEST_SUITE_P(
    Table, Look,
    ::testing::Values(LookCase{"ATouchDraggedOutsideTheUiLooks",
                               true,
                               false,
                               [](auto& s) { s.Press(kOpen).MoveTo(kOpen + glm::vec2(12, 5)); },
                               {12, -5}},
                      LookCase{"ATouchOverTheUiDoesNotLook",
                               true,
                               false,
                               [](auto& s) {
                                 // The same drag of (12, 5) as in the row above but inside the
                                 // panel, so the UI under the finger is the only difference.
                                 s.Press({100, 300}).MoveTo({112, 305});
                               },
                               {0, 0}},
                      LookCase{"TheMouseWithoutATouchDoesNotLook",
                               true,
                               false,
                               [](auto& s) { s.MoveTo(kOpen).MoveTo(kOpen + glm::vec2(12, 5)); },
                               {0, 0}},
                      LookCase{"ALockedTouchDoesNotLook",
                               true,
                               true,
                               [](auto& s) { s.Press(kOpen).MoveTo(kOpen + glm::vec2(12, 5)); },
                               {0, 0}},
                      LookCase{"TheMouseLooksWithoutAButton",
                               false,
                               false,
                               [](auto& s) { s.MoveTo(kOpen).MoveTo(kOpen + glm::vec2(12, 5)); },
                               {12, -5}},
                      LookCase{"TheMouseOverTheUiDoesNotLook",
                               false,
                               false,
                               [](auto& s) {
                                 // The first move just brings the pointer onto the panel. The
                                 // reading covers the second move, which would give (12, -5) in
                                 // the open.
                                 s.MoveTo({100, 300}).MoveTo({112, 305});
                               },
                               {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Disposing the character's scope ends its input first: the HUD's application-long command no longer
// reaches it, its actions stop, and only the character built next answers.
TEST_F(PlayerInputFixture, ADestroyedCharactersInputAnswersNothing) {
  auto first = Build(true, "first ");
  // Only the scope is disposed. The Character object and its notes stay alive, so an event from
  // the dead input would still appear in the journal as "first".
  first->scope->Dispose();
  auto second = Build(true, "second ");
  Aim(*this);
  // Aim tests the HUD's command and Touch the pointer's release, the two separate ways into the
  // touch variant.
  Touch(*this);
  EXPECT_EQ(journal, (Journal{"second aim down", "second aim up"}));
  // The journal alone would not show a handler that is left behind but silent, so the command's
  // subscribers are counted too.
  EXPECT_EQ(hud->GoToAimCommand.subscriberCount(), 1u);
  second->scope->Dispose();
  Aim(*this);
  Touch(*this);
  // Still the two entries from before: with both scopes disposed, neither the command nor the
  // touch adds one.
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_EQ(hud->GoToAimCommand.subscriberCount(), 0u);
}
