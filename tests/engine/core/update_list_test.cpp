#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/update_list.h"

using engine::UpdateList;
using Journal = std::vector<std::string>;

namespace {

struct Walks : engine::Component {
  Journal* journal = nullptr;
  std::string tag;
  void Update() override { journal->push_back(tag + ":Update"); }
};
struct Looks : engine::Component {
  Journal* journal = nullptr;
  void LateUpdate() override { journal->push_back("look:LateUpdate"); }
};
struct Idle : engine::Component {};

struct UpdateListTest : ::testing::Test {
  Journal journal;
  engine::Loop loop;
  UpdateList& updates = loop.context().updates;
  UpdateListTest() { loop.scenes().CreateScene("Test"); }
  Walks& Walker(const char* tag, engine::Object* on = nullptr) {
    engine::Object& o = on ? *on : engine::CreateObject(tag);
    auto& w = o.AddComponent<Walks>();
    w.journal = &journal;
    w.tag = tag;
    return w;
  }
};

}  // namespace

// After one frame a pass lists only the components that override its hook; the others cost it nothing.
TEST_F(UpdateListTest, APassKeepsOnlyTheComponentsThatOverrideItsHook) {
  Walker("a");
  engine::CreateObject("b").AddComponent<Looks>().journal = &journal;
  engine::CreateObject("c").AddComponent<Idle>();
  EXPECT_EQ(updates.size(UpdateList::kUpdate), 3u);
  loop.Step(0.02f);
  EXPECT_EQ(updates.size(UpdateList::kFixedUpdate), 0u);
  EXPECT_EQ(updates.size(UpdateList::kUpdate), 1u);
  EXPECT_EQ(updates.size(UpdateList::kLateUpdate), 1u);
  journal.clear();
  loop.Step(0.02f);
  EXPECT_EQ(journal, (Journal{"a:Update", "look:LateUpdate"}));
}

// Disabling a component or its object takes it out of the passes without moving it: enabled again, it
// runs in its creation place.
TEST_F(UpdateListTest, AComponentEnabledAgainKeepsItsPlaceInCreationOrder) {
  Walker("a");
  Walks& b = Walker("b");
  Walker("c");
  loop.Step(0.02f);
  b.SetEnabled(false);
  journal.clear();
  loop.Step(0.02f);
  EXPECT_EQ(journal, (Journal{"a:Update", "c:Update"}));
  b.SetEnabled(true);
  b.object().SetActive(false);
  b.object().SetActive(true);
  journal.clear();
  loop.Step(0.02f);
  EXPECT_EQ(journal, (Journal{"a:Update", "b:Update", "c:Update"}));
}

// Only enabled components wait for their Start: an inactive object's components wait from their
// activation, and one disabled before its Start waits again from its next enable.
TEST_F(UpdateListTest, OnlyEnabledComponentsWaitForTheirStart) {
  engine::Object& hidden = engine::CreateObject("hidden");
  hidden.SetActive(false);
  Walker("h", &hidden);
  Walks& shy = Walker("shy");
  shy.SetEnabled(false);
  EXPECT_EQ(updates.waitingStarts(), 0u);
  loop.Step(0.02f);
  EXPECT_TRUE(journal.empty());

  hidden.SetActive(true);
  shy.SetEnabled(true);
  EXPECT_EQ(updates.waitingStarts(), 2u);
  loop.Step(0.02f);
  EXPECT_EQ(updates.waitingStarts(), 0u);
  EXPECT_EQ(journal, (Journal{"h:Update", "shy:Update"}));
}

TEST_F(UpdateListTest, ADestroyedComponentLeavesEveryList) {
  Walks& a = Walker("a");
  Walker("b");
  loop.Step(0.02f);
  engine::Destroy(a.object());
  loop.Step(0.02f);
  EXPECT_EQ(updates.size(UpdateList::kUpdate), 1u);
  journal.clear();
  loop.Step(0.02f);
  EXPECT_EQ(journal, (Journal{"b:Update"}));
}
