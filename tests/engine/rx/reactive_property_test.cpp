/*
 * Checks when a ReactiveProperty calls its subscribers: once with the current value on
 * subscribing, then on changes, or on every set if asked to. Record turns the calls into journal
 * entries such as "a5", and the tests compare the journal whole, so the order counts as well. The
 * reentry tests change the subscriber list or the value from inside a callback, and the lifetime
 * tests destroy the property before its subscriptions end.
 */
#include "engine/rx/reactive_property.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "tests/engine/rx/alloc_probe.h"
#include "tests/engine/rx/journal.h"

using engine::rx::ReactiveProperty;
using engine::rx::Subscription;
using test::Journal;

namespace {

// Subscribes a callback that writes "<tag><value>" into the journal.
Subscription Record(const ReactiveProperty<int>& p, Journal& j, std::string tag) {
  // The tag is captured by copy because the parameter ends with this call. The journal is captured
  // by reference, so it has to outlive the subscription.
  return p.Subscribe([&j, tag](const int& v) { j.push_back(test::Tagged(tag, v)); });
}

}  // namespace

TEST(ReactivePropertyTest, PushesCurrentValueOnSubscribeThenOnlyChanges) {
  Journal j;
  ReactiveProperty<int> p(1);
  Subscription s = Record(p, j, "a");
  EXPECT_EQ(j, (Journal{"a1"}));
  p.SetValue(1);
  EXPECT_EQ(j, (Journal{"a1"}));
  p.SetValue(2);
  // The value is already 2, so SetValue would stay silent here; the forced form gives the second
  // "a2".
  p.SetValueAndForceNotify(2);
  EXPECT_EQ(j, (Journal{"a1", "a2", "a2"}));
  EXPECT_EQ(p.Value(), 2);
}

TEST(ReactivePropertyTest, NotifyOnEverySetFlagDecidesWhetherAnEqualValueNotifies) {
  struct Case {
    bool everySet;
    Journal expected;
  };
  // Both properties start at 0 and are set to 5 twice. The push and the first set give a0 and a5
  // either way; the second 5 is heard only with the flag on.
  for (const Case& c : {Case{false, {"a0", "a5"}}, Case{true, {"a0", "a5", "a5"}}}) {
    SCOPED_TRACE(c.everySet);
    Journal j;
    ReactiveProperty<int> p(0, c.everySet);
    Subscription s = Record(p, j, "a");
    p.SetValue(5);
    p.SetValue(5);
    EXPECT_EQ(j, c.expected);
  }
}

TEST(ReactivePropertyTest, DefaultValueIsValueInitialised) {
  ReactiveProperty<std::string> s;
  ReactiveProperty<float> f;
  EXPECT_EQ(s.Value(), "");
  EXPECT_EQ(f.Value(), 0.0f);
}

TEST(ReactivePropertyTest, CopyTakesTheValueButNeverTheSubscribers) {
  Journal j;
  ReactiveProperty<int> source(3);
  Subscription s = Record(source, j, "src");
  ReactiveProperty<int> copy(source);
  EXPECT_EQ(copy.Value(), 3);
  // Had the copy taken the subscriber along, this would be 1 and the next line would add "src4" to
  // the journal.
  EXPECT_EQ(copy.subscriberCount(), 0u);
  copy.SetValue(4);
  EXPECT_EQ(j, (Journal{"src3"}));
}

TEST(ReactivePropertyTest, AssignmentSetsTheValueAndNotifiesOnlyItsOwnSubscribers) {
  Journal j;
  ReactiveProperty<int> source(3);
  ReactiveProperty<int> target(1);
  Subscription a = Record(source, j, "src");
  Subscription b = Record(target, j, "dst");
  // Drops the pushes "src3" and "dst1", so that the journal holds only what the assignments cause.
  j.clear();
  target = source;
  EXPECT_EQ(target.Value(), 3);
  EXPECT_EQ(j, (Journal{"dst3"}));
  target = source;  // same value: no change, no notification
  EXPECT_EQ(j, (Journal{"dst3"}));
  EXPECT_EQ(source.subscriberCount(), 1u);
  EXPECT_EQ(target.subscriberCount(), 1u);
}

TEST(ReactivePropertyTest, EndingTheSubscriptionStopsNotifications) {
  Journal j;
  ReactiveProperty<int> p;
  {
    Subscription s = Record(p, j, "a");
    EXPECT_EQ(p.subscriberCount(), 1u);
  }
  EXPECT_EQ(p.subscriberCount(), 0u);
  p.SetValue(1);
  EXPECT_EQ(j, (Journal{"a0"}));
}

// Callbacks that change the subscriber list while a notification runs.
struct ReactivePropertyReentryTest : ::testing::Test {
  // The subscriptions are declared last and so end first, before the property and the journal that
  // their callbacks use. They are members so that a callback can end or assign one of them while a
  // notification runs.
  Journal j;
  ReactiveProperty<int> p;
  Subscription a, b, c;
};

TEST_F(ReactivePropertyReentryTest, CallbackThatDisposesItselfIsNotCalledAgain) {
  a = p.Subscribe([&](const int& v) {
    j.push_back(test::Tagged("a", v));
    if (v == 2) a.Dispose();
  });
  b = Record(p, j, "b");
  p.SetValue(2);
  p.SetValue(3);
  // "b2" right after "a2" shows that `a` leaving the list in the middle of the notification does
  // not make it skip `b`.
  EXPECT_EQ(j, (Journal{"a0", "b0", "a2", "b2", "b3"}));
  EXPECT_EQ(p.subscriberCount(), 1u);
}

TEST_F(ReactivePropertyReentryTest, SubscriberDisposedByAnEarlierOneIsSkippedInThatNotification) {
  a = p.Subscribe([&](const int& v) {
    j.push_back(test::Tagged("a", v));
    if (v == 2) b.Dispose();
  });
  b = Record(p, j, "b");
  c = Record(p, j, "c");
  j.clear();
  p.SetValue(2);
  p.SetValue(3);
  EXPECT_EQ(j, (Journal{"a2", "c2", "a3", "c3"}));
}

TEST_F(ReactivePropertyReentryTest, SubscriberAddedDuringNotificationGetsOnlyItsPushThenLaterChanges) {
  a = p.Subscribe([&](const int& v) {
    j.push_back(test::Tagged("a", v));
    // Subscribing pushes the current 2 at once, so "c2" lands before `b` has its turn. The
    // notification already running must not reach `c` a second time.
    if (v == 2) c = Record(p, j, "c");
  });
  b = Record(p, j, "b");
  j.clear();
  p.SetValue(2);
  EXPECT_EQ(j, (Journal{"a2", "c2", "b2"}));
  // From the next change on, the newcomer takes part like the others, in the order of subscribing.
  p.SetValue(3);
  EXPECT_EQ(j, (Journal{"a2", "c2", "b2", "a3", "b3", "c3"}));
}

// A nested SetValue tells everyone the new value at once; the outer notification then stops, so `c` never
// hears the superseded 1 and everyone's last call carries the current value.
TEST_F(ReactivePropertyReentryTest, NestedSetValueNotifiesTheNewValueAndSupersedesTheOuterNotification) {
  a = Record(p, j, "a");
  b = p.Subscribe([&](const int& v) {
    j.push_back(test::Tagged("b", v));
    // The nested notification calls this callback again with 2, and the check on 1 keeps it from
    // setting the value once more.
    if (v == 1) p.SetValue(2);
  });
  c = Record(p, j, "c");
  j.clear();
  p.SetValue(1);
  EXPECT_EQ(j, (Journal{"a1", "b1", "a2", "b2", "c2"}));
  EXPECT_EQ(p.Value(), 2);
}

TEST_F(ReactivePropertyReentryTest, SetValueFromTheSubscribePushNotifiesEveryoneIncludingTheNewcomer) {
  a = Record(p, j, "a");
  b = p.Subscribe([&](const int& v) {
    j.push_back(test::Tagged("b", v));
    // This runs inside Subscribe, before `b` has been assigned. "b7" in the journal shows that the
    // newcomer is already on the list when its first push arrives.
    if (v == 0) p.SetValue(7);
  });
  EXPECT_EQ(j, (Journal{"a0", "b0", "a7", "b7"}));
}

TEST(ReactivePropertyLifetimeTest, SubscriptionOutlivingThePropertyDisposesSafely) {
  Journal j;
  auto p = std::make_unique<ReactiveProperty<int>>(1);
  Subscription s = Record(*p, j, "a");
  p.reset();
  // active() speaks of the handle and not of the property: it stays true after the property is
  // gone, until Dispose is called. A second Dispose changes nothing.
  EXPECT_TRUE(s.active());
  s.Dispose();
  EXPECT_FALSE(s.active());
  s.Dispose();
}

namespace {

// The property is a member, so destroying the component takes the subscriber list with it, even in
// the middle of a notification.
struct Health : engine::Component {
  ReactiveProperty<int> hp{10};
};

}  // namespace

// The first subscriber destroys the component that owns the property; the rest of that notification must
// not run (the list is gone) and the later subscriptions still end without touching freed memory.
TEST(ReactivePropertyLifetimeTest, OwnerDestroyedByASubscriberEndsTheNotification) {
  Journal j;
  engine::Loop loop;
  loop.scenes().CreateScene("T");
  Health& health = engine::CreateObject("x").AddComponent<Health>();
  Subscription first = health.hp.Subscribe([&](const int& v) {
    j.push_back(test::Tagged("a", v));
    // The push of 10 on subscribing passes this check; the set to 0 does not. The component then
    // goes at once, while its own SetValue is still running.
    if (v <= 0) engine::DestroyImmediate(health.object());
  });
  Subscription second = Record(health.hp, j, "b");
  health.hp.SetValue(0);
  EXPECT_EQ(j, (Journal{"a10", "b10", "a0"}));
  // `health` refers to a destroyed component from here on, so only the loop and the two
  // subscriptions are still used.
  loop.Step(0.02f);
  first.Dispose();
  second.Dispose();
}

TEST(ReactivePropertyPerfTest, SetValueWithSubscribersAllocatesNothing) {
  ReactiveProperty<int> p;
  int sum = 0;
  std::vector<Subscription> subs;
  // The subscriptions are kept in the vector because one that is dropped ends at once, and the sum
  // would stay at 0.
  for (int i = 0; i < 4; ++i) subs.push_back(p.Subscribe([&sum](const int& v) { sum += v; }));
  // Opened after subscribing, so that the memory for the callbacks and the vector is not counted.
  test::AllocationScope scope;
  // Each value differs from the one before, beginning with 1 after the initial 0, so all 100 sets
  // notify.
  for (int i = 1; i <= 100; ++i) p.SetValue(i);
  EXPECT_EQ(scope.count(), 0u);
  // 1 + 2 + ... + 100 is 5050, added once by each of the four subscribers; their first push added
  // only 0.
  EXPECT_EQ(sum, 4 * 5050);
}
