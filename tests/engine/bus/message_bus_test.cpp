/*
 * Publishes plain structs on a MessageBus and checks that they reach the callbacks subscribed to
 * their type, in the order of subscription. Each Subscribe returns a Subscription, and disposing
 * it ends delivery to that callback alone. The tests also cover calls made from inside a handler,
 * a bus destroyed before its subscription, and the cost of publishing.
 */
#include "engine/bus/message_bus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/rx/alloc_probe.h"
#include "tests/engine/rx/journal.h"

using engine::bus::MessageBus;
using engine::rx::Subscription;

namespace {

struct EnemyKilled {
  int reward;
};
struct LevelEnded {
  std::string reason;
};

}  // namespace

TEST(MessageBusTest, DeliversEachMessageToTheSubscribersOfItsTypeOnly) {
  MessageBus bus;
  std::vector<std::string> j;
  Subscription a =
      bus.Subscribe<EnemyKilled>([&](const EnemyKilled& m) { j.push_back(test::Tagged("a", m.reward)); });
  Subscription b =
      bus.Subscribe<EnemyKilled>([&](const EnemyKilled& m) { j.push_back(test::Tagged("b", m.reward)); });
  Subscription c = bus.Subscribe<LevelEnded>([&](const LevelEnded& m) { j.push_back("c" + m.reason); });
  bus.Publish(EnemyKilled{5});
  bus.Publish(LevelEnded{"won"});
  a.Dispose();
  bus.Publish(EnemyKilled{7});
  bus.Publish(3.0f);  // nobody listens
  EXPECT_EQ(j, (std::vector<std::string>{"a5", "b5", "cwon", "b7"}));
  EXPECT_EQ(bus.subscriberCount<EnemyKilled>(), 1u);
}

TEST(MessageBusTest, SubscriberMayUnsubscribeOrPublishAnotherTypeWhileHandling) {
  MessageBus bus;
  std::vector<std::string> j;
  // Declared before it is assigned so that the handler can capture it and dispose its own
  // subscription.
  Subscription once;
  once = bus.Subscribe<EnemyKilled>([&](const EnemyKilled&) {
    j.push_back("once");
    once.Dispose();
    // Runs after the handler has unsubscribed itself and still uses its captures, so the bus has
    // to keep a callback alive until it returns.
    bus.Publish(LevelEnded{"last"});
  });
  Subscription ended = bus.Subscribe<LevelEnded>([&](const LevelEnded& m) { j.push_back(m.reason); });
  bus.Publish(EnemyKilled{1});
  bus.Publish(EnemyKilled{1});
  EXPECT_EQ(j, (std::vector<std::string>{"once", "last"}));
}

TEST(MessageBusTest, SubscriptionOutlivingTheBusDisposesSafely) {
  auto bus = std::make_unique<MessageBus>();
  Subscription s = bus->Subscribe<EnemyKilled>([](const EnemyKilled&) {});
  // The bus goes first; the later Dispose must not reach into it.
  bus.reset();
  s.Dispose();
}

TEST(MessageBusTest, PublishAllocatesNothing) {
  MessageBus bus;
  int total = 0;
  Subscription s = bus.Subscribe<EnemyKilled>([&](const EnemyKilled& m) { total += m.reward; });
  // Opened after Subscribe, so only the publishing is measured.
  test::AllocationScope scope;
  for (int i = 0; i < 10; ++i) bus.Publish(EnemyKilled{1});
  EXPECT_EQ(scope.count(), 0u);
  EXPECT_EQ(total, 10);
}
