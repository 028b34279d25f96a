/*
 * Steps a real Loop in fixed 0.1 s frames and checks the values tweens write, when their callbacks
 * run and when they die. Tweens advance in one pass per frame, after LateUpdate and before delayed
 * destruction, and several expectations depend on that order. Most tests drive the fixture's float
 * through Value; others use transform and UI targets or nest tweens in a sequence, which then
 * controls their timing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "tests/engine/rx/alloc_probe.h"

using engine::tween::Ease;
using Journal = std::vector<std::string>;

namespace {

// Steps of 0.1 s; game time after n steps is n / 10.
struct TweenTest : ::testing::Test {
  static constexpr float kDt = 0.1f;
  engine::Loop loop;
  float value = 0;
  TweenTest() { loop.scenes().CreateScene("Tweens"); }

  // Linear easing keeps expectations simple: the value moves from its start toward `end` in
  // proportion to elapsed time over duration. The setter captures the fixture, so these tweens
  // must not be stepped after it is gone.
  engine::tween::Tween Value(float end, float duration) {
    return engine::tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) loop.Step(kDt);
  }
};

}  // namespace

TEST_F(TweenTest, RunsFromTheMomentItIsMadeAndEndsExactlyOnTime) {
  int completions = 0;
  Value(10, 0.4f).OnComplete([&] { ++completions; });
  EXPECT_EQ(value, 0);  // nothing until time passes
  Steps(1);
  // 0.1 of 0.4 s is a quarter of the way to 10; two more steps make it three quarters.
  EXPECT_FLOAT_EQ(value, 2.5f);
  Steps(2);
  EXPECT_FLOAT_EQ(value, 7.5f);
  EXPECT_EQ(completions, 0);
  Steps(1);
  // Compared exactly: the last step writes the end value itself, not one computed from summed 0.1f
  // steps.
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
  Steps(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine::Frame().Service<engine::tween::TweenSystem>().count(), 0u);
}

TEST_F(TweenTest, MadeDuringAFrameItFirstMovesInTheNext) {
  struct Starter : engine::Component {
    TweenTest* test;
    bool started = false;
    void Update() override {
      // Without this guard each frame would start another tween on the same value.
      if (started) return;
      started = true;
      test->Value(10, 0.2f);
    }
  };
  Steps(1);
  engine::CreateObject("starter").AddComponent<Starter>().test = this;
  Steps(1);  // made in this frame's Update: its time starts now
  EXPECT_EQ(value, 0);
  Steps(1);
  EXPECT_FLOAT_EQ(value, 5);
  Steps(1);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndNamedEasesComeFromTheLibrary) {
  engine::tween::To([this] { return value; }, [this](float v) { value = v; }, 1, 1);
  Steps(5);
  // Out-quad is 1 - (1 - t)^2, so t = 0.5 gives 0.75.
  EXPECT_NEAR(value, 0.75f, 1e-5f);  // out-quad at half time
  EXPECT_FLOAT_EQ(engine::tween::Evaluate(Ease::Linear, 0.3f), 0.3f);
  EXPECT_LT(engine::tween::Evaluate(Ease::InBack, 0.2f), 0.0f);   // backs up first
  EXPECT_GT(engine::tween::Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots
  for (Ease e : {Ease::InBack, Ease::OutBack, Ease::OutElastic, Ease::InOutBounce}) {
    // The ends must be exact even for curves that leave the 0..1 range in between.
    EXPECT_EQ(engine::tween::Evaluate(e, 0), 0);
    EXPECT_EQ(engine::tween::Evaluate(e, 1), 1);
  }
  Ease parsed{};
  EXPECT_TRUE(engine::tween::ParseEase("OutBack", parsed));
  EXPECT_EQ(parsed, Ease::OutBack);
  EXPECT_FALSE(engine::tween::ParseEase("Wobbly", parsed));
}

TEST_F(TweenTest, TweensUpdateInCreationOrderAfterLateUpdate) {
  Journal journal;
  struct Late : engine::Component {
    Journal* journal;
    float* value;
    void LateUpdate() override { journal->push_back("late:" + std::to_string(static_cast<int>(*value))); }
  };
  auto& late = engine::CreateObject("late").AddComponent<Late>();
  late.journal = &journal;
  late.value = &value;
  engine::tween::To([] { return 0.0f; }, [&](float) { journal.push_back("first"); }, 1, 1);
  engine::tween::To([] { return 0.0f; }, [&](float) { journal.push_back("second"); }, 1, 1);
  Value(100, 0.1f);
  Steps(1);
  // "late:0" shows that LateUpdate ran before the tween that brings value to 100 in this same
  // step. Each setter logs once, so creating a tween does not call it.
  EXPECT_EQ(journal, (Journal{"late:0", "first", "second"}));
  EXPECT_EQ(value, 100);
}

TEST_F(TweenTest, ZeroLengthSetsItsEndAtOnceAndCompletesInTheNextPass) {
  int completions = 0;
  // The end value is applied right away but the completion waits for the next pass, so a callback
  // chained after creation is still in time to be called.
  auto t = Value(5, 0).OnComplete([&] { ++completions; });
  EXPECT_EQ(value, 5);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 0);
  Steps(1);
  EXPECT_EQ(completions, 1);

  Value(8, 0).SetDelay(0.2f);  // a delay turns it into a wait
  EXPECT_EQ(value, 5);
  Steps(1);
  EXPECT_EQ(value, 5);
  Steps(1);
  EXPECT_EQ(value, 8);
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  int completions = 0;
  auto stopped = Value(10, 1).OnComplete([&] { ++completions; });
  Steps(3);
  stopped.Kill();
  // Three of ten steps toward 10 give 3, and a plain Kill neither moves the value nor completes.
  EXPECT_FLOAT_EQ(value, 3);
  Steps(10);
  EXPECT_FLOAT_EQ(value, 3);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(stopped.IsActive());

  auto completed = Value(20, 1).OnComplete([&] { ++completions; });
  Steps(2);
  // Passing true jumps to the end and runs OnComplete inside the call, without another step.
  completed.Kill(true);
  EXPECT_EQ(value, 20);
  EXPECT_EQ(completions, 1);
  completed.Kill(true);  // a dead handle does nothing
  Steps(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutTouchingIt) {
  engine::Object& o = engine::CreateObject("box");
  int completions = 0;
  auto t = engine::tween::MoveLocal(o.transform(), {10, 0, 0}, 1).OnComplete([&] { ++completions; });
  Steps(2);
  engine::Destroy(o);
  // The tween pass of this frame still sees a live object. The tween has to be gone by the next
  // frame, when the transform no longer exists.
  Steps(1);  // destroyed at the end of this frame, after the tween pass
  EXPECT_FALSE(t.IsActive());
  Steps(20);
  EXPECT_EQ(completions, 0);

  // a link ties a tween of anything to a component's life
  engine::Object& owner = engine::CreateObject("owner");
  // A tween made from a getter and setter names no object, so without the link it would still be
  // active after one of its ten steps.
  auto linked = Value(1, 1).LinkTo(owner);
  engine::Destroy(owner);
  Steps(1);
  EXPECT_FALSE(linked.IsActive());
}

TEST_F(TweenTest, TransformAndUiTweensDriveTheirTargets) {
  engine::Object& o = engine::CreateObject("o");
  engine::tween::Move(o.transform(), {2, 4, 0}, 0.5f).SetEase(Ease::Linear);
  engine::tween::Scale(o.transform(), 3, 0.5f).SetEase(Ease::Linear);
  engine::tween::Rotate(o.transform(), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 0.5f);
  auto& image = o.AddComponent<engine::ui::Image>();
  image.SetFillAmount(0);
  engine::tween::Fill(image, 1.5f, 0.5f).SetEase(Ease::Linear);
  engine::tween::Fade(image, 0, 0);
  Steps(1);
  // After 0.1 of 0.5 s a fifth is done: x is 2 * 0.2 = 0.4, scale is 1 + 2 * 0.2 = 1.4 and fill is
  // 1.5 * 0.2 = 0.3. The zero-length fade has already set alpha to 0.
  EXPECT_NEAR(o.transform().position().x, 0.4f, 1e-5f);
  EXPECT_NEAR(o.transform().localScale().y, 1.4f, 1e-5f);
  EXPECT_NEAR(image.fillAmount(), 0.3f, 1e-5f);
  EXPECT_EQ(image.color.a, 0);
  Steps(4);
  EXPECT_EQ(o.transform().position(), glm::vec3(2, 4, 0));
  EXPECT_EQ(image.fillAmount(), 1);  // kept within 0..1
  const glm::vec3 fwd = o.transform().forward();
  // A quarter turn about Y carries +Z, the forward axis, onto +X.
  EXPECT_NEAR(fwd.x, 1, 1e-5f);
}

TEST_F(TweenTest, TimeScaleSlowsTweensUnlessTheyRunUnscaled) {
  float unscaled = 0;
  Value(1, 1);
  engine::tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1)
      .SetEase(Ease::Linear)
      .SetUnscaled();
  // At scale 0 the scaled tween receives no time at all, while the unscaled one still advances 0.1
  // s per step.
  loop.time().timeScale = 0;
  Steps(5);
  EXPECT_EQ(value, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  // Each leg lasts 0.2 s: 0 to 10, back to 0, then to 10 again. At 0.3 s the second leg is half
  // done, hence 5 once more.
  Value(10, 0.2f).SetLoops(3, engine::tween::LoopType::Yoyo);
  Steps(1);
  EXPECT_FLOAT_EQ(value, 5);
  Steps(2);
  EXPECT_FLOAT_EQ(value, 5);  // on the way back
  Steps(3);
  EXPECT_EQ(value, 10);  // three legs end at the far end
  EXPECT_EQ(engine::Frame().Service<engine::tween::TweenSystem>().count(), 0u);
}

TEST_F(TweenTest, SequencePlacesPartsByAppendJoinAndInsert) {
  Journal journal;
  float a = 0, b = 0, c = 0;
  auto tw = [](float& v, float end, float d) {
    return engine::tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, d).SetEase(Ease::Linear);
  };
  auto seq = engine::tween::NewSequence();
  seq.Append(tw(a, 1, 0.2f))                              // 0.0 .. 0.2
      .Join(tw(b, 1, 0.4f))                               // 0.0 .. 0.4
      .AppendInterval(0.2f)                               // the sequence is 0.6 long
      .AppendCallback([&] { journal.push_back("mid"); })  // at 0.6
      .Append(tw(c, 1, 0.2f))                             // 0.6 .. 0.8
      .Insert(0.1f, tw(a, 5, 0))                          // a jumps to 5 at 0.1
      .InsertCallback(0.3f, [&] { journal.push_back("0.3"); });
  seq.OnComplete([&] { journal.push_back("done"); });
  // Append and AppendInterval add to the end: the joined 0.4 s part sets the length, the interval
  // makes it 0.6, and c brings it to 0.8. The inserted parts lie within that span and do not
  // extend it.
  EXPECT_FLOAT_EQ(seq.duration(), 0.8f);
  EXPECT_EQ(a, 0);  // the zero-length part waits for its time in the sequence

  Steps(1);         // 0.1
  // The first tween alone would give 0.5 at this time.
  EXPECT_EQ(a, 5);  // placed later than the first tween: it wins
  EXPECT_FLOAT_EQ(b, 0.25f);
  Steps(2);  // 0.3
  EXPECT_EQ(journal, (Journal{"0.3"}));
  EXPECT_FLOAT_EQ(b, 0.75f);
  EXPECT_EQ(c, 0);
  Steps(3);  // 0.6
  EXPECT_EQ(journal, (Journal{"0.3", "mid"}));
  EXPECT_EQ(b, 1);
  Steps(1);  // 0.7
  EXPECT_FLOAT_EQ(c, 0.5f);
  Steps(1);  // 0.8
  EXPECT_EQ(c, 1);
  EXPECT_EQ(journal, (Journal{"0.3", "mid", "done"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceKilledWithoutCompletingSkipsItsClosingStep) {
  Journal journal;
  auto build = [&] {
    auto s = engine::tween::NewSequence();
    s.Append(Value(1, 0.3f)).AppendInterval(2).AppendCallback([&] { journal.push_back("closing"); });
    return s;
  };
  auto first = build();
  // At 0.5 s the 0.3 s tween is over and the sequence is inside its 2 s interval. The 30 steps
  // after the kill go well past 2.3 s, when the closing callback was due.
  Steps(5);
  first.Kill();
  Steps(30);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(value, 1);

  auto second = build();
  Steps(1);
  // Completing runs the callbacks not yet reached, although only 0.1 s has passed.
  second.Kill(true);
  EXPECT_EQ(journal, (Journal{"closing"}));
}

TEST_F(TweenTest, SequenceDiesWithTheTargetOfAnyPart) {
  Journal journal;
  engine::Object& label = engine::CreateObject("label");
  auto& image = label.AddComponent<engine::ui::Image>();
  auto seq = engine::tween::NewSequence();
  seq.Append(engine::tween::Fade(image, 1, 0.3f)).AppendInterval(1).AppendCallback([&] {
    journal.push_back("reset");
  });
  // The fade ended at 0.3 s, so the image dies during the interval. A finished part still ties the
  // sequence to its target, and the callback due at 1.3 s does not run.
  Steps(5);
  engine::Destroy(label);
  Steps(30);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceTakesOnlyFreshTweens) {
  engine::log::Capture capture;
  engine::log::SetConsoleEnabled(false);
  auto running = Value(1, 1);
  // One step is enough to make the tween no longer new, so Append refuses it and the duration
  // stays 0.
  Steps(1);
  auto seq = engine::tween::NewSequence();
  seq.Append(running);
  EXPECT_TRUE(capture.Contains(engine::log::Level::Warning,
                               "tween: a sequence only takes a new tween that runs nowhere else"));
  EXPECT_EQ(seq.duration(), 0);
  engine::log::SetConsoleEnabled(true);
}

TEST_F(TweenTest, SteadyStatePassAllocatesNothing) {
  engine::Object& o = engine::CreateObject("o");
  // Durations of 50 and 100 s keep everything running through the 1.2 s simulated here, so no
  // completion falls into the measured steps.
  for (int i = 0; i < 20; ++i) engine::tween::MoveLocal(o.transform(), {1, 2, 3}, 100);
  auto seq = engine::tween::NewSequence();
  seq.Append(Value(1, 50)).Join(engine::tween::Scale(o.transform(), 2, 50));
  // Warm-up: allocations made in the first passes happen before the scope starts counting.
  Steps(2);
  test::AllocationScope scope;
  Steps(10);
  EXPECT_EQ(scope.count(), 0u);
}
