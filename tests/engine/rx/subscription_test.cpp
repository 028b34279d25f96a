/*
 * Checks how a Subscription runs its end callback and how its owners decide when that happens. The
 * first tests count end callbacks directly, through dispose, scope exit, move and a composite. The
 * rest run a real Loop: a ReactiveProperty notifies components whose subscriptions were handed to
 * AddTo, and subscriberCount shows whether destroying the component removed them.
 */
#include "engine/rx/subscription.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/rx/reactive_property.h"

using engine::rx::AddTo;
using engine::rx::CompositeSubscription;
using engine::rx::ReactiveProperty;
using engine::rx::Subscription;

TEST(SubscriptionTest, DisposesOnceOnDisposeOrDestruction) {
  int disposed = 0;
  {
    Subscription s([&] { ++disposed; });
    EXPECT_TRUE(s.active());
    s.Dispose();
    s.Dispose();
    EXPECT_FALSE(s.active());
  }
  EXPECT_EQ(disposed, 1);
  {
    Subscription s([&] { ++disposed; });
  }
  EXPECT_EQ(disposed, 2);
  Subscription empty;
  EXPECT_FALSE(empty.active());
}

TEST(SubscriptionTest, MoveTransfersTheEndAndAssignmentEndsTheOldOne) {
  int a = 0, b = 0;
  Subscription first([&] { ++a; });
  Subscription moved(std::move(first));
  EXPECT_FALSE(first.active());
  EXPECT_TRUE(moved.active());
  // Assignment ends the held subscription first, so a becomes 1. The temporary is left empty, so
  // its destruction does not touch b.
  moved = Subscription([&] { ++b; });
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  moved.Dispose();
  EXPECT_EQ(b, 1);
}

TEST(SubscriptionTest, CompositeEndsAllTogetherAndCanBeFilledAgain) {
  int disposed = 0;
  CompositeSubscription all;
  all.Add(Subscription([&] { ++disposed; }));
  AddTo(Subscription([&] { ++disposed; }), all);
  all.Add(Subscription());  // an empty one is not kept
  EXPECT_EQ(all.size(), 2u);
  all.Dispose();
  EXPECT_EQ(disposed, 2);
  EXPECT_EQ(all.size(), 0u);
  {
    CompositeSubscription scoped;
    scoped.Add(Subscription([&] { ++disposed; }));
  }
  EXPECT_EQ(disposed, 3);
}

namespace {

struct Listener : engine::Component {
  int heard = 0;
};

}  // namespace

// AddTo(component) with the real loop: the subscription ends with the component, however it is destroyed.
struct AddToComponentTest : ::testing::Test {
  engine::Loop loop;
  ReactiveProperty<int> value;
  AddToComponentTest() { loop.scenes().CreateScene("T"); }
  Listener& Listen() {
    Listener& l = engine::CreateObject("x").AddComponent<Listener>();
    // Subscribing calls back at once with the current value, so heard is already 1 when Listen
    // returns. The lambda keeps a reference to the component, so the subscription must not outlive
    // it.
    AddTo(value.Subscribe([&l](const int&) { ++l.heard; }), l);
    return l;
  }
};

TEST_F(AddToComponentTest, EndsOnDestroyImmediate) {
  Listener& l = Listen();
  value.SetValue(1);
  EXPECT_EQ(l.heard, 2);
  engine::DestroyImmediate(l.object());
  EXPECT_EQ(value.subscriberCount(), 0u);
  value.SetValue(2);  // would touch the freed listener if still subscribed
}

TEST_F(AddToComponentTest, EndsWhenADelayedDestroyRunsAtTheEndOfTheFrame) {
  Listener& l = Listen();
  engine::Destroy(l.object());
  // Destroy only schedules: the listener stays subscribed until Step reaches the end of the frame.
  EXPECT_EQ(value.subscriberCount(), 1u);
  loop.Step(0.02f);
  EXPECT_EQ(value.subscriberCount(), 0u);
  value.SetValue(2);
}

TEST_F(AddToComponentTest, ComponentDestroyedFromInsideTheNotification) {
  Listener& first = Listen();
  Listener& second = Listen();
  // Taken up front, because the reference `second` dangles once the notification for 5 has run.
  engine::Object* target = &second.object();
  Subscription killer = value.Subscribe([&](const int& v) {
    // The test for 5 also protects the later SetValue(6), when target points to a freed object.
    if (v == 5) engine::DestroyImmediate(*target);
  });
  value.SetValue(5);
  EXPECT_EQ(first.heard, 2);
  // The first listener and killer remain.
  EXPECT_EQ(value.subscriberCount(), 2u);
  value.SetValue(6);
  EXPECT_EQ(first.heard, 3);
}

TEST_F(AddToComponentTest, AddedWhileTheComponentIsBeingDestroyedEndsAtOnce) {
  struct LateSubscriber : engine::Component {
    ReactiveProperty<int>* value = nullptr;
    void OnDestroy() override {
      AddTo(value->Subscribe([](const int&) {}), *this);
    }
  };
  LateSubscriber& late = engine::CreateObject("late").AddComponent<LateSubscriber>();
  late.value = &value;
  engine::DestroyImmediate(late.object());
  EXPECT_EQ(value.subscriberCount(), 0u);
}
