#include "engine/rx/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/rx/alloc_probe.h"
#include "tests/engine/rx/journal.h"

using engine::rx::Event;
using engine::rx::Subscription;
using test::Journal;

TEST(EventTest, InvokesInTheOrderAddedAndRemoveTakesOneOut) {
  Journal j;
  Event<int, std::string> e;
  auto a = e.Add([&](int n, std::string s) { j.push_back(test::Tagged("a", n) + s); });
  e.Add([&](int n, std::string s) { j.push_back(test::Tagged("b", n) + s); });
  e.Invoke(1, "x");
  e.Remove(a);
  e.Remove(a);  // twice is harmless
  e.Invoke(2, "y");
  EXPECT_EQ(j, (Journal{"a1x", "b1x", "b2y"}));
  EXPECT_EQ(e.count(), 1u);
  e.Clear();
  e.Invoke(3, "z");
  EXPECT_EQ(e.count(), 0u);
  EXPECT_EQ(j.size(), 3u);
}

TEST(EventTest, SubscriptionRemovesTheCallbackAndOutlivesTheEvent) {
  int calls = 0;
  auto e = std::make_unique<Event<>>();
  {
    Subscription s = e->Subscribe([&] { ++calls; });
    e->Invoke();
  }
  e->Invoke();
  EXPECT_EQ(calls, 1);
  Subscription late = e->Subscribe([&] { ++calls; });
  e.reset();
  late.Dispose();  // the event is gone: nothing to do
}

// Changes made by a callback during Invoke: who is called in that same Invoke. A snapshot event still
// calls the ones removed meanwhile; neither calls one added meanwhile.
TEST(EventTest, ChangesDuringInvokeApplyFromTheNextInvoke) {
  using engine::rx::Raise;
  struct Case {
    const char* name;
    Raise raise;
    int action;  // 0: a removes itself, 1: a removes b, 2: a adds c, 3: a clears
    Journal first, second;
  };
  const Case cases[] = {
      {"remove self", Raise::Live, 0, {"a", "b"}, {"b"}},
      {"remove later one", Raise::Live, 1, {"a"}, {"a"}},
      {"add new one", Raise::Live, 2, {"a", "b"}, {"a", "b", "c"}},
      {"clear", Raise::Live, 3, {"a"}, {}},
      {"snapshot: remove self", Raise::Snapshot, 0, {"a", "b"}, {"b"}},
      {"snapshot: remove later one", Raise::Snapshot, 1, {"a", "b"}, {"a"}},
      {"snapshot: add new one", Raise::Snapshot, 2, {"a", "b"}, {"a", "b", "c"}},
      {"snapshot: clear", Raise::Snapshot, 3, {"a", "b"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Journal j;
    Event<> e(c.raise);
    Event<>::Id idA = 0, idB = 0;
    bool done = false;
    idA = e.Add([&] {
      j.push_back("a");
      if (done) return;
      done = true;
      if (c.action == 0) e.Remove(idA);
      if (c.action == 1) e.Remove(idB);
      if (c.action == 2) e.Add([&] { j.push_back("c"); });
      if (c.action == 3) e.Clear();
    });
    idB = e.Add([&] { j.push_back("b"); });
    e.Invoke();
    EXPECT_EQ(j, c.first);
    j.clear();
    e.Invoke();
    EXPECT_EQ(j, c.second);
  }
}

// A snapshot is taken per Invoke: one nested after a removal no longer calls the removed callback.
TEST(EventTest, ANestedSnapshotInvokeSkipsWhatWasRemovedBeforeIt) {
  Journal j;
  Event<int> e(engine::rx::Raise::Snapshot);
  Event<int>::Id idC = 0;
  e.Add([&](int n) {
    j.push_back(test::Tagged("a", n));
    if (n != 1) return;
    e.Remove(idC);
    e.Invoke(2);
  });
  idC = e.Add([&](int n) { j.push_back(test::Tagged("c", n)); });
  e.Invoke(1);
  EXPECT_EQ(j, (Journal{"a1", "a2", "c1"}));
}

// A nested Invoke runs in full; the outer one then carries on with the callbacks after the one that nested.
TEST(EventTest, NestedInvokeRunsInFullThenTheOuterOneGoesOn) {
  Journal j;
  Event<int> e;
  e.Add([&](int n) { j.push_back(test::Tagged("a", n)); });
  e.Add([&](int n) {
    j.push_back(test::Tagged("b", n));
    if (n == 1) e.Invoke(2);
  });
  e.Add([&](int n) { j.push_back(test::Tagged("c", n)); });
  e.Invoke(1);
  EXPECT_EQ(j, (Journal{"a1", "b1", "a2", "b2", "c2", "c1"}));
}

TEST(EventTest, EventDestroyedByItsOwnCallbackStopsSafely) {
  Journal j;
  auto e = std::make_unique<Event<>>();
  Subscription later;
  e->Add([&] {
    j.push_back("a");
    e.reset();
    j.push_back("a-after");  // the running callback is still alive
  });
  later = e->Subscribe([&] { j.push_back("b"); });
  e->Invoke();
  EXPECT_EQ(j, (Journal{"a", "a-after"}));
  later.Dispose();
}

TEST(EventTest, InvokeAllocatesNothing) {
  Event<int> e;
  int sum = 0;
  for (int i = 0; i < 4; ++i) e.Add([&sum](int n) { sum += n; });
  test::AllocationScope scope;
  for (int i = 0; i < 100; ++i) e.Invoke(1);
  EXPECT_EQ(scope.count(), 0u);
  EXPECT_EQ(sum, 400);
}
