/*
 * Checks that a ReactiveCommand passes Execute on to its subscribers while its gate, a
 * ReactiveProperty<bool>, is true, and otherwise returns false without calling them. A command
 * built without a gate is always open. The command follows the gate by subscribing to it, so the
 * tests also destroy either of the two first.
 */
#include "engine/rx/reactive_command.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::rx::ReactiveCommand;
using engine::rx::ReactiveProperty;
using engine::rx::Subscription;

TEST(ReactiveCommandTest, WithoutAGateItAlwaysExecutes) {
  ReactiveCommand<> fire;
  int fired = 0;
  Subscription s = fire.Subscribe([&] { ++fired; });
  EXPECT_TRUE(fire.CanExecute());
  EXPECT_TRUE(fire.Execute());
  EXPECT_TRUE(fire.Execute());
  EXPECT_EQ(fired, 2);
}

TEST(ReactiveCommandTest, FollowsItsGateAndRefusesWithoutNotifyingWhileClosed) {
  ReactiveProperty<bool> hasAmmo(false);
  ReactiveCommand<int> shoot(hasAmmo);
  std::vector<int> shots;
  std::vector<bool> gate;
  Subscription s = shoot.Subscribe([&](const int& n) { shots.push_back(n); });
  // Subscribing pushes the current state at once, which is why the list begins with false before
  // hasAmmo has changed.
  Subscription g = shoot.canExecute().Subscribe([&](const bool& v) { gate.push_back(v); });

  EXPECT_FALSE(shoot.Execute(1));
  hasAmmo.SetValue(true);
  EXPECT_TRUE(shoot.CanExecute());
  EXPECT_TRUE(shoot.Execute(2));
  hasAmmo.SetValue(false);
  EXPECT_FALSE(shoot.Execute(3));
  EXPECT_EQ(shots, (std::vector<int>{2}));
  EXPECT_EQ(gate, (std::vector<bool>{false, true, false}));
}

TEST(ReactiveCommandTest, GateDestroyedFirstLeavesTheCommandAtItsLastState) {
  auto gate = std::make_unique<ReactiveProperty<bool>>(true);
  ReactiveCommand<> cmd(*gate);
  // Closed before it is destroyed, so the test can tell a kept state from a return to the open
  // state of a command without a gate.
  gate->SetValue(false);
  gate.reset();
  EXPECT_FALSE(cmd.CanExecute());
  EXPECT_FALSE(cmd.Execute());
}

TEST(ReactiveCommandTest, CommandDestroyedFirstLeavesTheGateWithoutItsFollower) {
  ReactiveProperty<bool> gate(true);
  {
    ReactiveCommand<> cmd(gate);
    // The one subscriber is the command itself.
    EXPECT_EQ(gate.subscriberCount(), 1u);
  }
  EXPECT_EQ(gate.subscriberCount(), 0u);
  gate.SetValue(false);
}

TEST(ReactiveCommandTest, SubscriberMayDisposeItselfDuringExecute) {
  ReactiveCommand<> cmd;
  int a = 0, b = 0;
  // Declared ahead of the Subscribe call because the callback refers to it by name to end itself.
  Subscription sa;
  sa = cmd.Subscribe([&] {
    ++a;
    sa.Dispose();
  });
  Subscription sb = cmd.Subscribe([&] { ++b; });
  cmd.Execute();
  cmd.Execute();
  // `a` ran once and then left, and its leaving did not cost `b` its turn in either Execute.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}
