/*
 * Steps the fixture's loop at 0.02 s a frame and checks which state the Animator is in, which
 * events the journal holds and how the bones are posed. Parameters set between steps are acted on
 * by the next step's pass, so each test sets, steps and then reads. A table of cases covers single
 * transitions out of the idle state, while the other tests follow longer sequences. The frame
 * counts depend on the step length and on the fixture clips' times, so a change to either moves
 * the expected numbers.
 */
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/case_name.h"

#include "engine/core/log.h"
#include "engine/io/load_error.h"
#include "tests/engine/anim/anim_fixture.h"
#include "tests/engine/rx/alloc_probe.h"

namespace {

using anim_test::AnimTest;
using Journal = std::vector<std::string>;

// Parameters set from the idle state, and the state a frame later.
struct TransitionCase {
  // Serves as both the failure text and, through CaseName, the test name, so two cases must still
  // differ once their punctuation has become underscores.
  const char* name;
  std::function<void(engine::anim::Animator&)> set;
  const char* state;
};

// gtest finds this through the argument's namespace and prints the sentence in place of the
// struct's raw bytes.
void PrintTo(const TransitionCase& c, std::ostream* os) { *os << c.name; }

class Transitions : public AnimTest, public ::testing::WithParamInterface<TransitionCase> {};

// The first step enters the default state. Asserting it matters for the cases that expect "Idle"
// at the end, which should show a state that was kept.
TEST_P(Transitions, FromIdle) {
  Step();
  ASSERT_EQ(animator->currentState(), "Idle");
  GetParam().set(*animator);
  Step();
  EXPECT_EQ(animator->currentState(), GetParam().state);
}

const TransitionCase kTransitionCases[] = {
    {"nothing set stays", [](auto&) {}, "Idle"},
    {"a bool from any state", [](auto& a) { a.SetBool("Run", true); }, "Run"},
    {"both conditions, int equal",
     [](auto& a) {
       a.SetBool("Aim", true);
       // AimPistol needs Aim and a WeaponId of 0. The next case leaves WeaponId at its default 1,
       // and the same bool then leads to AimRifle.
       a.SetInteger("WeaponId", 0);
     },
     "AimPistol"},
    {"both conditions, int not equal (the default 1)", [](auto& a) { a.SetBool("Aim", true); }, "AimRifle"},
    {"one of two conditions", [](auto& a) { a.SetInteger("WeaponId", 0); }, "Idle"},
    {"the first transition that holds wins",
     [](auto& a) {
       // Aim is set first and would lead to AimRifle by itself, yet Run is expected: the order of
       // the transitions decides, not the order of the calls.
       a.SetBool("Aim", true);
       a.SetBool("Run", true);
     },
     "Run"},
    {"a float above its threshold", [](auto& a) { a.SetFloat("Lean", 0.7f); }, "Lean"},
    {"a float at its threshold is not above it", [](auto& a) { a.SetFloat("Lean", 0.5f); }, "Idle"},
    {"a trigger", [](auto& a) { a.SetTrigger("Reload"); }, "Reload"},
    {"a trigger reset before the pass",
     [](auto& a) {
       a.SetTrigger("Reload");
       a.ResetTrigger("Reload");
     },
     "Idle"},
};

INSTANTIATE_TEST_SUITE_P(Animator, Transitions, ::testing::ValuesIn(kTransitionCases),
                         [](const ::testing::TestParamInfo<TransitionCase>& info) {
                           // gtest allows only letters, digits and underscores here. "a trigger
                           // reset before the pass" becomes "a_trigger_reset_before_the_pass".
                           return test::CaseName(info.param.name);
                         });

TEST_F(AnimTest, ATriggerStaysSetUntilATransitionConsumesItAndFiresOnce) {
  animator->SetBool("Run", true);
  Step();
  animator->SetTrigger("Reload");  // nothing leaves Run on it
  Step(10);
  EXPECT_EQ(animator->currentState(), "Run");
  animator->SetBool("Run", false);
  // A pass takes one transition: this step goes from Run to Idle, and only the next one spends the
  // waiting trigger on Reload.
  Step();
  EXPECT_EQ(animator->currentState(), "Idle");
  Step();
  EXPECT_EQ(animator->currentState(), "Reload") << "the trigger waited for a transition";
  Step(52);  // its 1 s clip played out
  EXPECT_EQ(animator->currentState(), "Idle") << "left at its exit time";
  Step(60);
  EXPECT_EQ(animator->currentState(), "Idle") << "consumed: the reload does not come again";
}

TEST_F(AnimTest, AnEventFiresOncePerPassAndNotWhenTheStateIsLeftBeforeItsTime) {
  animator->SetTrigger("Reload");
  Step(30);  // 0.58 s into the reload at frame 30; its event lies at 0.6 s
  EXPECT_EQ(journal->entries, Journal{});
  // Frame n covers the time from (n - 1) * 0.02 s up to n * 0.02 s. Frame 31 starts at 0.60 s and
  // is the first to take in the event.
  Step();
  EXPECT_EQ(journal->entries, Journal{"31 ReloadWeapon"});
  Step(60);
  EXPECT_EQ(journal->entries, Journal{"31 ReloadWeapon"}) << "once per pass";

  // Left before its time: no event.
  journal->entries.clear();
  animator->SetTrigger("Reload");
  // 20 frames are 0.4 s, short of the event at 0.6 s. The 40 frames after the switch to Run would
  // have passed it had the reload gone on.
  Step(20);
  animator->SetBool("Run", true);
  Step(40);
  // Run journals its own "Step" entries, so the journal is not empty here and only the reload's
  // name is looked for.
  for (const std::string& e : journal->entries) EXPECT_EQ(e.find("ReloadWeapon"), std::string::npos) << e;
}

TEST_F(AnimTest, ALoopingClipFiresEachEventOnEveryPass) {
  animator->SetBool("Run", true);
  Step();  // enters Run (0.5 s a pass, steps at 0 and 0.25 s)
  const size_t first = journal->entries.size();
  EXPECT_EQ(first, 1u) << "the event at 0 falls due as the state starts";
  // The 50 frames take in the events at 0, 0.25, 0.5 and 0.75 s, hence four entries. Frame 38 runs
  // from 0.74 to 0.76 s and so holds the last one; the event at 1 s would fall in frame 51.
  Step(49);  // a second in all: two passes, the last step at 0.75 s
  EXPECT_EQ(journal->entries.size(), 4u);
  EXPECT_EQ(journal->entries.back(), "38 Step");
}

TEST_F(AnimTest, ClipsPoseTheBonesAndTransitionsBlendFromThePoseShown) {
  Step(13);  // 0.26 s into the idle raise: the arm turns toward -90 at 0.5 s
  // A linear turn gives -90 * 0.52 = -46.8 degrees.
  EXPECT_NEAR(ArmPitch(), -90 * 0.26f / 0.5f, 1.0f);
  EXPECT_EQ(hips->localPosition(), glm::vec3(0, 1, 0)) << "an unkeyed bone keeps its rest pose";
  const float before = ArmPitch();
  animator->SetBool("Run", true);
  Step();
  EXPECT_TRUE(animator->isInTransition());
  // Run keys no arm: the arm blends from its pose toward rest over 0.2 s.
  Step(4);
  // Five frames since Run was set are 0.1 s, half of the blend, so about half of the -46.8 degrees
  // is left.
  EXPECT_NEAR(ArmPitch(), before * (1 - 0.1f / 0.2f), 3.0f);
  Step(6);
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_NEAR(ArmPitch(), 0, 1e-3f);
  EXPECT_LT(hips->localPosition().y, 1.0f) << "the run bobs the hips";
}

TEST_F(AnimTest, AStateSpeedScalesItsClip) {
  animator->SetBool("Aim", true);
  animator->SetInteger("WeaponId", 0);
  Step(6);  // 0.12 s into AimPistol at twice the speed
  EXPECT_EQ(animator->currentState(), "AimPistol");
  // 0.12 s at double speed is 0.24 s of clip time, which is also the normalized time because the
  // clip lasts 1 s.
  EXPECT_NEAR(animator->normalizedTime(), 0.24f, 1e-4f);
}

TEST_F(AnimTest, AnUnknownParameterIsAWarningOnceAndChangesNothing) {
  engine::log::Capture log;
  animator->SetBool("Jump", true);
  animator->SetBool("Jump", true);
  animator->SetInteger("Run", 3);  // a bool, not an int
  EXPECT_FALSE(animator->GetBool("Jump"));
  Step();
  EXPECT_EQ(animator->currentState(), "Idle");
  int jumps = 0;
  // The comparison adds 0 or 1 per entry. Two sets and one read of 'Jump' must together leave a
  // single warning.
  for (const auto& e : log.entries()) jumps += e.text.find("'Jump'") != std::string::npos;
  EXPECT_EQ(jumps, 1);
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "no Int parameter 'Run'"));
}

TEST_F(AnimTest, AnEventNoComponentHandlesIsAWarning) {
  engine::Object& bare = engine::CreateObject("Bare");
  auto& other = bare.AddComponent<engine::anim::Animator>();
  // Both animators share one controller, but the trigger is set on this one alone, and its object
  // has no receiver. 40 frames are 0.8 s, enough to pass the event at 0.6 s.
  other.controller = animator->controller;
  engine::log::Capture log;
  other.SetTrigger("Reload");
  Step(40);
  EXPECT_TRUE(
      log.Contains(engine::log::Level::Warning, "no component handles the animation event 'ReloadWeapon'"));
}

TEST_F(AnimTest, BadFilesNameTheFileAndTheField) {
  // One path is listed twice because its message must hold both the cause and the name of a second
  // file.
  struct Case {
    const char* path;
    const char* says;
  } cases[] = {
      {"anim/bad_controller.json", "key times must rise"},
      {"anim/bad_controller.json", "bad_keys.json"},
      {"anim/bad_transition.json", "no state 'Walk'"},
      {"anim/missing.json", "cannot open"},
  };
  for (const Case& c : cases) {
    try {
      Animation().LoadController(c.path);
      ADD_FAILURE() << c.path << " loaded";
    } catch (const engine::io::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST_F(AnimTest, TheAnimationPassAllocatesNothingInSteadyState) {
  int frame = 0;
  // The frame counter lives outside the lambda, so the pattern runs on across both calls. Run is
  // on for 15 frames of every 30; the trigger set at frame 70 comes while Run is on and waits
  // until Run is cleared at frame 75.
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i, ++frame) {
      animator->SetBool("Run", frame % 30 < 15);
      if (frame % 50 == 20) animator->SetTrigger("Reload");
      Step();
    }
  };
  // The journal's own strings would otherwise be counted as allocations.
  journal->keep = false;
  // Warm-up: buffers may grow during these frames, before the scope starts counting.
  run(100);
  test::AllocationScope scope;
  run(200);
  EXPECT_EQ(scope.count(), 0u);
  // Shows that events did fire, so the zero above was not measured on an idle animator.
  EXPECT_GT(journal->count, 0);
}

}  // namespace
