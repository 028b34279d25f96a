/*
 * Pins down when the engine calls a component and when objects cease to exist, then checks
 * transforms, layers and random ranges. Lifecycle tests add a Probe, step the loop by a chosen
 * time and compare the journal with the exact list of calls, clearing it first where earlier calls
 * do not matter. The step length matters: fixed updates come in units of 0.02 s of game time and
 * remainders carry over, so a 0.01 s frame may or may not hold a FixedUpdate.
 */
#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "tests/engine/core/probe.h"

using engine::CreateObject;
using Journal = std::vector<std::string>;

namespace {

struct LifecycleTest : ::testing::Test {
  Journal journal;  // before the loop: objects log into it while the loop tears down
  engine::Loop loop;
  LifecycleTest() { loop.scenes().CreateScene("Test"); }
};

}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtCreationStartBeforeFirstUpdate) {
  CreateObject("a").AddComponent<test::Probe>(journal, "a");
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
  journal.clear();
  loop.Step(0.02f);
  EXPECT_EQ(journal, (Journal{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, FrameRunsPhasesInOrderAndComponentsInCreationOrder) {
  CreateObject("a").AddComponent<test::Probe>(journal, "a");
  CreateObject("b").AddComponent<test::Probe>(journal, "b");
  // This step also holds both Start calls; clearing the journal after it leaves an ordinary frame
  // to compare.
  loop.Step(0.02f);
  journal.clear();
  loop.Step(0.02f);
  EXPECT_EQ(journal, (Journal{"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "a:LateUpdate",
                              "b:LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowGameTimeAtFiftyHertz) {
  CreateObject("a").AddComponent<test::Probe>(journal, "a");
  auto fixedCount = [&] { return std::count(journal.begin(), journal.end(), "a:FixedUpdate"); };
  loop.Step(0.01f);
  EXPECT_EQ(fixedCount(), 0);
  loop.Step(0.01f);
  EXPECT_EQ(fixedCount(), 1);
  loop.Step(0.05f);  // two more steps, 0.01 s carried over
  EXPECT_EQ(fixedCount(), 3);
  loop.time().timeScale = 0;
  // At scale 0 these 0.1 s add no game time; at scale 1 they would have brought five more fixed
  // steps.
  loop.Step(0.1f);
  EXPECT_EQ(fixedCount(), 3);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : engine::Component {
    Journal* journal = nullptr;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      engine::CreateObject("late").AddComponent<test::Probe>(*journal, "late");
    }
  };
  CreateObject("s").AddComponent<Spawner>().journal = &journal;
  loop.Step(0.01f);
  EXPECT_EQ(journal, (Journal{"late:Awake", "late:OnEnable"}));
  journal.clear();
  loop.Step(0.01f);
  // FixedUpdate shows up here because the two 0.01 s frames together fill one 0.02 s fixed step.
  EXPECT_EQ(journal, (Journal{"late:Start", "late:FixedUpdate", "late:Update", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForAwakeAndStartUntilActivated) {
  engine::Object& parent = CreateObject("parent");
  // Switched off before the child exists, so the Probe is added under an inactive parent and even
  // its Awake is held back.
  parent.SetActive(false);
  engine::Object& child = CreateObject("child", &parent.transform());
  child.AddComponent<test::Probe>(journal, "c");
  loop.Step(0.02f);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable"}));
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
  journal.clear();
  loop.Step(0.01f);
  // Start is still owed, since no frame ran while the probe was active. The earlier 0.02 s step
  // left no remainder, so 0.01 s brings no FixedUpdate.
  EXPECT_EQ(journal, (Journal{"c:Start", "c:Update", "c:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsObjectAlive) {
  auto& p = CreateObject("a").AddComponent<test::Probe>(journal, "a");
  loop.Step(0.01f);
  p.SetEnabled(false);
  p.SetEnabled(false);  // no second OnDisable
  journal.clear();
  // Brings the total to 0.02 s, when a fixed step is due, so an empty journal shows that
  // FixedUpdate is skipped along with Update and LateUpdate.
  loop.Step(0.01f);
  EXPECT_TRUE(journal.empty());
  p.SetEnabled(true);
  EXPECT_EQ(journal, (Journal{"a:OnEnable"}));
}

TEST_F(LifecycleTest, RefReadsNullOnceDestroyedAtEndOfFrame) {
  engine::Object& parent = CreateObject("parent");
  auto& comp = CreateObject("child", &parent.transform()).AddComponent<test::Probe>(journal, "c");
  engine::Ref<engine::Object> parentRef = &parent;
  engine::Ref<test::Probe> compRef = &comp;
  engine::Ref<engine::Transform> transformRef = &comp.transform();
  loop.Step(0.01f);
  engine::Destroy(parent);
  EXPECT_TRUE(parentRef);  // still there for the rest of the frame
  journal.clear();
  loop.Step(0.01f);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(transformRef);
  EXPECT_EQ(compRef.Get(), nullptr);
  // Only the parent was passed to Destroy; the child goes with it, but first gets a full last
  // frame, then OnDisable before OnDestroy.
  EXPECT_EQ(journal, (Journal{"c:FixedUpdate", "c:Update", "c:LateUpdate", "c:OnDisable", "c:OnDestroy"}));
  EXPECT_EQ(loop.scenes().activeScene()->objectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyRunsAtTheEndOfTheFrameTheDelayRunsOut) {
  struct Case {
    float dt;
    float delay;
    int framesAlive;  // frames after the one that asked, still alive at their end
  };
  // With dt 0.1 and delay 0.25, the object outlives the steps ending at 0.1 and 0.2 and goes at
  // the end of the third, at 0.3. Three steps ran and alive started at -1, so it ends at 2. The
  // last two cases need exactly 10 and 25 steps, so rounding in the summed float time must not
  // cost an extra frame.
  for (Case c : {Case{0.1f, 0.0f, 0}, Case{0.1f, 0.25f, 2}, Case{0.1f, 1.0f, 9}, Case{0.02f, 0.5f, 24}}) {
    engine::Ref<engine::Object> ref = &CreateObject("x");
    loop.Step(c.dt);
    engine::Destroy(*ref, c.delay);
    int alive = -1;  // the frame that asks does not count
    for (int i = 0; i < 1000 && ref; ++i) {
      loop.Step(c.dt);
      ++alive;
    }
    EXPECT_EQ(alive, c.framesAlive) << "dt " << c.dt << " delay " << c.delay;
  }
}

TEST_F(LifecycleTest, DestroyInsideOnDestroyIsSafe) {
  struct Chain : engine::Component {
    engine::Ref<engine::Object> other;
    void OnDestroy() override {
      if (other) engine::DestroyImmediate(*other);
    }
  };
  engine::Object& a = CreateObject("a");
  engine::Object& b = CreateObject("b");
  a.AddComponent<Chain>().other = &b;
  b.AddComponent<Chain>().other = &a;  // destroying either reaches back to the first
  engine::Ref<engine::Object> ra = &a, rb = &b;
  // At the end of the frame a's OnDestroy destroys b on the spot, and b's OnDestroy runs while a
  // is still being torn down. The chain has to stop there instead of going round again.
  engine::Destroy(a);
  loop.Step(0.01f);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rb);
}

TEST_F(LifecycleTest, TransformWorldPoseFollowsParent) {
  engine::Object& parent = CreateObject("p");
  engine::Object& child = CreateObject("c", &parent.transform());
  parent.transform().SetLocalPosition({1, 0, 0});
  parent.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  child.transform().SetLocalPosition({0, 0, 1});
  glm::vec3 p = child.transform().position();
  // A 90 degree turn about Y takes the child's local +Z to world +X, so it stands at (1, 0, 0) +
  // (1, 0, 0). Passing true to SetParent below keeps that world position.
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  child.transform().SetParent(nullptr, true);
  EXPECT_NEAR(child.transform().position().x, 2, 1e-5);
  EXPECT_EQ(parent.transform().childCount(), 0);
  EXPECT_EQ(loop.scenes().activeScene()->Find("c"), &child);
}

// The world pose is cached: every later change up the chain, or a new parent, must still reach a child
// whose pose was read (and so cached) before.
TEST_F(LifecycleTest, CachedWorldPoseSeesChangesAboveIt) {
  engine::Object& root = CreateObject("r");
  engine::Object& mid = CreateObject("m", &root.transform());
  engine::Object& leaf = CreateObject("l", &mid.transform());
  leaf.transform().SetLocalPosition({0, 0, 1});
  EXPECT_NEAR(leaf.transform().position().z, 1, 1e-5);
  root.transform().SetLocalPosition({5, 0, 0});
  EXPECT_NEAR(leaf.transform().position().x, 5, 1e-5);
  mid.transform().SetLocalScale({2, 2, 2});
  EXPECT_NEAR(leaf.transform().position().z, 2, 1e-5);
  EXPECT_NEAR(leaf.transform().lossyScale().y, 2, 1e-5);
  root.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  // The scaled offset (0, 0, 2) is turned to (2, 0, 0) and added to the root's x of 5.
  EXPECT_NEAR(leaf.transform().position().x, 7, 1e-5);
  EXPECT_NEAR(glm::dot(leaf.transform().forward(), glm::vec3(1, 0, 0)), 1, 1e-5);

  engine::Object& other = CreateObject("o");
  other.transform().SetLocalPosition({0, 10, 0});
  // With false, mid keeps its local pose and scale and takes on the new parent's. The old root's
  // offset and turn drop out, leaving (0, 10, 0) + (0, 0, 2).
  mid.transform().SetParent(&other.transform(), false);
  EXPECT_NEAR(leaf.transform().position().y, 10, 1e-5);
  EXPECT_NEAR(leaf.transform().position().z, 2, 1e-5);
}

TEST(Layers, NamesMasksAndLimits) {
  engine::Layers layers;
  // A name's position is its layer number. The empty name holds slot 2 open, so Enemy is 3, and
  // Player with Enemy gives bits 1 and 3, or 0b1010; an unknown name adds no bit.
  layers.SetNames({"Default", "Player", "", "Enemy"});
  EXPECT_EQ(layers.NameToLayer("Enemy"), 3);
  EXPECT_EQ(layers.NameToLayer("Nope"), -1);
  EXPECT_EQ(layers.GetMask({"Player", "Enemy", "Nope"}), 0b1010u);
  EXPECT_THROW(layers.SetNames(std::vector<std::string>(33, "x")), std::invalid_argument);
  EXPECT_THROW(layers.SetNames({"A", "A"}), std::invalid_argument);
}

TEST(Random, RangesHonourTheirEnds) {
  engine::Random r(7);
  for (int i = 0; i < 1000; ++i) {
    int v = r.Range(2, 5);
    ASSERT_TRUE(v >= 2 && v < 5);
    float f = r.Range(0.0f, 1.0f);
    ASSERT_TRUE(f >= 0.0f && f <= 1.0f);
  }
  // The upper end is excluded for integers, so (5, 5) holds no value and (5, 2) is reversed; both
  // return the first argument.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  engine::Random a(42), b(42);
  EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}
