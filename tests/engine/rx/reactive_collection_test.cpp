/*
 * Checks what a ReactiveCollection tells its observers and in which order: the observers of the
 * change itself come first, then those of the count if it changed. Most of the checks write
 * notifications as text into a journal and compare it whole, so an extra, missing or misplaced
 * call fails the test. Two tests go further and let an observer change or destroy the collection
 * while an Add is still notifying.
 */
#include "engine/rx/reactive_collection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::rx::ReactiveCollection;
using engine::rx::Subscription;
using Journal = std::vector<std::string>;

namespace {

// Writes every notification of `c` into the journal: "add 0 x", "remove 1 y", "replace 0 x>z", "reset",
// "count 2".
struct Watcher {
  // Declared before the subscriptions and so destroyed after them: the callbacks are gone before
  // the journal they write to.
  Journal j;
  Subscription add, remove, replace, reset, count;
  // The callbacks capture `this`, so a Watcher has to stay at its address for as long as its
  // subscriptions live.
  explicit Watcher(ReactiveCollection<std::string>& c) {
    add = c.ObserveAdd(
        [this](size_t i, const std::string& v) { j.push_back("add " + std::to_string(i) + " " + v); });
    remove = c.ObserveRemove(
        [this](size_t i, const std::string& v) { j.push_back("remove " + std::to_string(i) + " " + v); });
    replace = c.ObserveReplace([this](size_t i, const std::string& was, const std::string& now) {
      j.push_back("replace " + std::to_string(i) + " " + was + ">" + now);
    });
    reset = c.ObserveReset([this] { j.push_back("reset"); });
    count = c.ObserveCountChanged([this](size_t n) { j.push_back("count " + std::to_string(n)); });
  }
};

std::vector<std::string> Items(const ReactiveCollection<std::string>& c) { return {c.begin(), c.end()}; }

}  // namespace

TEST(ReactiveCollectionTest, EachChangeNotifiesItsObserversThenTheCount) {
  ReactiveCollection<std::string> c;
  Watcher w(c);
  c.Add("a");
  c.Add("c");
  c.Insert(1, "b");
  // Replacing keeps the number of items, so no count entry follows this one in the journal.
  c.Replace(0, "z");
  // The list is now z, b, c, so "b" is reported at index 1. The RemoveAt(0) further down then
  // takes "z" and leaves "c" for the first Clear.
  EXPECT_TRUE(c.Remove("b"));
  // A value that is not in the list gives false and leaves no entry in the journal.
  EXPECT_FALSE(c.Remove("nope"));
  c.RemoveAt(0);
  c.Clear();
  c.Clear();  // already empty: reset only
  EXPECT_EQ(w.j, (Journal{"add 0 a", "count 1", "add 1 c", "count 2", "add 1 b", "count 3", "replace 0 a>z",
                          "remove 1 b", "count 2", "remove 0 z", "count 1", "reset", "count 0", "reset"}));
  EXPECT_EQ(c.Count(), 0u);
}

TEST(ReactiveCollectionTest, ReadsInOrder) {
  ReactiveCollection<std::string> c;
  c.Add("x");
  c.Add("y");
  c.Insert(0, "w");
  EXPECT_EQ(Items(c), (std::vector<std::string>{"w", "x", "y"}));
  EXPECT_EQ(c[2], "y");
}

// An add observer that removes what was just added: the second add observer still sees the added value,
// not a reference into the changed list, and the counts follow each change in turn.
TEST(ReactiveCollectionTest, ObserverChangingTheCollectionLeavesTheOthersWithTheirOwnValues) {
  ReactiveCollection<std::string> c;
  c.Add("keep");
  Journal j;
  Subscription first = c.ObserveAdd([&](size_t i, const std::string& v) {
    j.push_back("first " + v);
    // "temp" sits at index 1 behind "keep". Removing it here runs a whole removal, count included,
    // inside the Add that is still notifying.
    if (v == "temp") c.RemoveAt(i);
  });
  Subscription second = c.ObserveAdd([&](size_t, const std::string& v) { j.push_back("second " + v); });
  Subscription count = c.ObserveCountChanged([&](size_t n) { j.push_back("count " + std::to_string(n)); });
  c.Add("temp");
  // The first "count 1" comes from the nested removal, before the second observer has its turn.
  // The Add then reports its own count as 1 too, the size at that moment, and not the 2 it had
  // reached.
  EXPECT_EQ(j, (Journal{"first temp", "count 1", "second temp", "count 1"}));
  EXPECT_EQ(Items(c), (std::vector<std::string>{"keep"}));
}

TEST(ReactiveCollectionTest, CollectionDestroyedByAnObserverStopsTheRestSafely) {
  auto c = std::make_unique<ReactiveCollection<int>>();
  Journal j;
  Subscription a = c->ObserveAdd([&](size_t, const int&) {
    j.push_back("a");
    // Add is still running when the collection goes, so neither the second add observer nor the
    // count observer may be called after this.
    c.reset();
  });
  Subscription b = c->ObserveAdd([&](size_t, const int&) { j.push_back("b"); });
  Subscription n = c->ObserveCountChanged([&](size_t) { j.push_back("count"); });
  c->Add(1);
  EXPECT_EQ(j, (Journal{"a"}));
  // Ending a subscription after its collection is gone must do nothing; `n` goes through the same
  // when it leaves the scope.
  a.Dispose();
  b.Dispose();
}

TEST(ReactiveCollectionTest, SubscriptionEndsObservation) {
  ReactiveCollection<int> c;
  int adds = 0;
  {
    Subscription s = c.ObserveAdd([&](size_t, const int&) { ++adds; });
    c.Add(1);
  }
  c.Add(2);
  EXPECT_EQ(adds, 1);
}
