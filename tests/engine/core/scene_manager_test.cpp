/*
 * Drives a real engine loop through scene loads, unloads and template instantiation, using JSON
 * fixtures on disk and a Mover component that writes its lifecycle events to a shared journal. The
 * fixture names the layers, registers Mover with the scene loader and loads the build list before
 * a test body runs. Asynchronous work advances as a test steps the loop, so tests step until an
 * operation or callback reports back, then check the scene state and the journal's exact order.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/io/scene_loader.h"
#include "tests/engine/core/mover.h"

using Journal = std::vector<std::string>;

namespace {

struct SceneManagerTest : ::testing::Test {
  Journal j;  // outlives the loop
  engine::Loop loop;
  ~SceneManagerTest() override {
    // Unloading comes first, while the static pointer still leads to the journal, because
    // destroying scenes makes Movers write OnDestroy. The pointer is cleared afterwards: it
    // outlives this fixture and would otherwise dangle into the next test.
    loop.scenes().UnloadAllNow();
    test::Mover::sharedJournal = nullptr;
  }
  SceneManagerTest() {
    loop.context().layers.SetNames({"Default", "Enemy"});
    test::Mover::Register(loop.context().Service<engine::io::SceneLoader>().registry());
    loop.scenes().LoadBuildList(HC_FIXTURES_DIR "/scenes/build.json");
    test::Mover::sharedJournal = &j;
  }
};

}  // namespace

TEST_F(SceneManagerTest, AsyncLoadReportsProgressOverTwoFramesThenActivatesAndCallsBack) {
  engine::SceneManager& sm = loop.scenes();
  sm.CreateScene("Base");
  engine::Scene* loaded = nullptr;
  auto op = sm.LoadSceneAsync("Alpha", engine::LoadMode::Additive, [&](engine::Scene& s) {
    j.push_back("done");
    loaded = &s;
  });
  // The value before the first step is recorded too, so the list has one entry more than the steps
  // taken: 0 at the call, then 0.45, 0.9 and 1 after three steps.
  std::vector<float> progress{op->progress};
  while (!op->isDone) {
    loop.Step(0.02f);
    progress.push_back(op->progress);
  }
  EXPECT_EQ(progress, (std::vector<float>{0, 0.45f, 0.9f, 1}));
  // Awake of each active object, then every Start, then the callback. Target is inactive.
  EXPECT_EQ(j, (Journal{"Spawner:Awake", "Watcher:Awake", "Spawner:Start", "Watcher:Start", "done"}));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->name(), "Alpha");
  EXPECT_EQ(loaded->buildIndex(), 0);
  EXPECT_EQ(sm.activeScene()->name(), "Base");  // additive keeps the active scene
  EXPECT_EQ(sm.sceneCount(), 2);
}

TEST_F(SceneManagerTest, LoaderSetsFieldsReferencesLayersAndInjectList) {
  engine::Scene& s = loop.scenes().LoadSceneNow("Alpha");
  engine::Object* spawner = s.Find("Spawner");
  // A slash walks from a parent to its child. Find also returns inactive objects, since Target is
  // inactive here.
  engine::Object* target = s.Find("Spawner/Target");
  ASSERT_TRUE(spawner && target);
  auto* m = spawner->GetComponent<test::Mover>();
  EXPECT_FLOAT_EQ(m->speed, 2.5f);
  EXPECT_EQ(m->label, "go");
  EXPECT_EQ(m->target.Get(), target->GetComponent<test::Mover>());
  EXPECT_EQ(s.Find("Watcher")->GetComponent<test::Mover>()->follow.Get(), &target->transform());
  EXPECT_EQ(target->layer(), 1);
  EXPECT_FALSE(target->activeSelf());
  EXPECT_NEAR(spawner->transform().forward().x, 1, 1e-5);
  EXPECT_EQ(spawner->transform().localPosition(), glm::vec3(1, 2, 3));
  ASSERT_EQ(s.injectList().size(), 2u);
  EXPECT_EQ(s.injectList()[1].Get(), target);
}

TEST_F(SceneManagerTest, UnloadIsAsyncDestroysObjectsAndCallsBack) {
  engine::SceneManager& sm = loop.scenes();
  sm.CreateScene("Base");
  engine::Scene* alpha = nullptr;
  sm.LoadSceneAsync("Alpha", engine::LoadMode::Additive, [&](engine::Scene& s) { alpha = &s; });
  while (!alpha) loop.Step(0.02f);
  // A Ref turns false once its object is destroyed, which a raw pointer could not show. Taken
  // before the unload, it proves the object is alive right after the request and gone one step
  // later.
  engine::Ref<engine::Object> spawner = alpha->Find("Spawner");
  j.clear();
  bool unloaded = false;
  sm.UnloadSceneAsync(*alpha, [&] { unloaded = true; });
  EXPECT_TRUE(spawner);
  loop.Step(0.02f);
  EXPECT_TRUE(unloaded);
  EXPECT_FALSE(spawner);
  EXPECT_EQ(sm.GetSceneByName("Alpha"), nullptr);
  EXPECT_EQ(j, (Journal{"Spawner:OnDestroy", "Watcher:OnDestroy"}));  // Target never woke
}

TEST_F(SceneManagerTest, NamesOutsideTheBuildListFailAndChangeNothing) {
  loop.scenes().CreateScene("Base");
  // Both kinds of load reject the name at the call itself, before anything is queued, so no step
  // is needed to see the failure.
  EXPECT_THROW(loop.scenes().LoadSceneAsync("Gamma"), std::invalid_argument);
  EXPECT_THROW(loop.scenes().LoadSceneNow("Gamma"), std::invalid_argument);
  EXPECT_EQ(loop.scenes().sceneCount(), 1);
  EXPECT_FALSE(loop.scenes().busy());
}

TEST_F(SceneManagerTest, BadSceneFileFailsTheLoadWithFileAndFieldAndLeavesNoScene) {
  engine::log::Capture cap;
  engine::log::SetConsoleEnabled(false);
  loop.scenes().CreateScene("Base");
  auto op = loop.scenes().LoadSceneAsync("Broken");
  // A fixed number of steps, not a wait for isDone: a load that never finished would fail the
  // checks instead of hanging the test.
  for (int i = 0; i < 5; ++i) loop.Step(0.02f);
  engine::log::SetConsoleEnabled(true);
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(op->error.find("Broken.json: /objects/0/components/0/speed: expected a number"),
            std::string::npos)
      << op->error;
  EXPECT_TRUE(cap.Contains(engine::log::Level::Error, "Failed to load scene 'Broken'"));
  EXPECT_EQ(loop.scenes().sceneCount(), 1);

  // Unlike a name outside the build list, this one is accepted by the call. The failure comes
  // while stepping and is left in the operation's error.
  auto missing = loop.scenes().LoadSceneAsync("Missing");
  for (int i = 0; i < 3; ++i) loop.Step(0.02f);
  EXPECT_NE(missing->error.find("Missing.json: cannot open the file"), std::string::npos);
}

TEST_F(SceneManagerTest, SingleModeReplacesEveryScene) {
  engine::SceneManager& sm = loop.scenes();
  sm.LoadSceneNow("Alpha");
  engine::Scene* beta = nullptr;
  sm.LoadSceneAsync("Beta", engine::LoadMode::Single, [&](engine::Scene& s) { beta = &s; });
  while (!beta) loop.Step(0.02f);
  EXPECT_EQ(sm.sceneCount(), 1);
  EXPECT_EQ(sm.activeScene(), beta);
}

TEST_F(SceneManagerTest, TemplateInstantiatesUnderParentWithItsOwnReferences) {
  engine::Scene& s = loop.scenes().CreateScene("Base");
  engine::Object& holder = s.CreateObject("Holder");
  auto inst = loop.context().Service<engine::io::SceneLoader>().Instantiate(
      HC_FIXTURES_DIR "/templates/enemy.json", s, &holder.transform());
  ASSERT_NE(inst.root, nullptr);
  EXPECT_EQ(inst.root->transform().parent(), &holder.transform());
  // Awake runs inside Instantiate, parent before child. No step has run yet, so no Start is
  // logged.
  EXPECT_EQ(j, (Journal{"Enemy:Awake", "Gun:Awake"}));
  auto* gun = inst.root->transform().Find("Gun")->object().GetComponent<test::Mover>();
  EXPECT_EQ(inst.root->GetComponent<test::Mover>()->target.Get(), gun);
  ASSERT_EQ(inst.inject.size(), 1u);
  EXPECT_EQ(inst.inject[0].Get(), inst.root);
  // Without a parent the second copy becomes a top-level object, so the scene has two roots:
  // Holder and this one. The first copy sits under Holder.
  auto again = loop.context().Service<engine::io::SceneLoader>().Instantiate(
      HC_FIXTURES_DIR "/templates/enemy.json", s);
  EXPECT_NE(again.root, inst.root);
  EXPECT_EQ(s.rootObjects().size(), 2u);
}
