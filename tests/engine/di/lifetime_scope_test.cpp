/*
 * Exercises dependency scopes that live as components on scene objects. RootScope registers the
 * journal, a Score and a ticking entry point, while LevelScope registers one entry point whose
 * dependencies can only come from a parent. AddScope sets autoRun before Awake runs, so a test
 * chooses between a build in Awake and an explicit Build call. Entry points and injected
 * components write to one journal, whose order the tests compare.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/di/injectable.h"
#include "engine/di/lifetime_scope.h"
#include "engine/io/scene_loader.h"

using engine::di::Builder;
using engine::di::Lifetime;
using engine::di::LifetimeScope;
using engine::di::ParentOverride;
using engine::di::Resolver;
using Journal = std::vector<std::string>;

namespace ditest {

struct Score {
  // Shows up in the journal as "score 42", which proves that the level's entry point received the
  // root's object.
  int value = 42;
};
struct Unregistered {};

struct RootEntry : engine::di::IInitializable, engine::di::ITickable {
  explicit RootEntry(Journal& j) : j(j) {}
  ~RootEntry() override { j.push_back("delete root entry"); }
  void Initialize() override { j.push_back("root Initialize"); }
  void Tick() override { j.push_back("root Tick"); }
  Journal& j;
};

// Stands in for the game's root scope: the journal and a score, plus an entry point.
struct RootScope : LifetimeScope {
  explicit RootScope(Journal& j) : j(&j) {}
  void Configure(Builder& b) override {
    b.RegisterInstance(*j);
    b.Register<Score>(Lifetime::Singleton);
    b.RegisterEntryPoint<RootEntry>();
  }
  Journal* j;
};

struct LevelEntry : engine::di::IInitializable {
  LevelEntry(Journal& j, Score& s) : j(j), s(s) {}
  void Initialize() override { j.push_back("level Initialize, score " + std::to_string(s.value)); }
  Journal& j;
  Score& s;
};

// Registers nothing the root has: what it resolves of those comes from its parent.
struct LevelScope : LifetimeScope {
  void Configure(Builder& b) override { b.RegisterEntryPoint<LevelEntry>(); }
};

struct NeedsUnregistered : engine::di::IInitializable {
  // No scope registers this type, so the container cannot construct the entry point and a build of
  // BrokenScope fails.
  explicit NeedsUnregistered(Unregistered&) {}
  void Initialize() override {}
};
struct BrokenScope : LifetimeScope {
  void Configure(Builder& b) override { b.RegisterEntryPoint<NeedsUnregistered>(); }
};

struct Listed : engine::Component, engine::di::Injectable {
  void Inject(Resolver& r) override { r.Resolve<Journal>().push_back("inject " + object().name()); }
};

}  // namespace ditest

using namespace ditest;

namespace {

struct DiLifetimeScope : ::testing::Test {
  // Declared before the loop and so destroyed after it, because entry points still write here
  // while their scopes are torn down.
  Journal j;
  engine::Loop loop;
  engine::Scene* scene = nullptr;
  DiLifetimeScope() { scene = &loop.scenes().CreateScene("Root"); }
  ~DiLifetimeScope() override { loop.scenes().UnloadAllNow(); }

  // Like the loader: fields are set before Awake runs.
  template <class T, class... A>
  T& AddScope(std::string name, bool autoRun, A&&... args) {
    // Awake would otherwise run before autoRun could be set. ActivateDeferred releases the held
    // lifecycle calls, so with autoRun true the scope has already tried to build when this method
    // returns.
    scene->BeginDeferredLifecycle();
    T& s = scene->CreateObject(std::move(name)).AddComponent<T>(std::forward<A>(args)...);
    s.autoRun = autoRun;
    scene->ActivateDeferred();
    return s;
  }
};

}  // namespace

TEST_F(DiLifetimeScope, AutoRunScopeBuildsInAwakeAndInjectsItsScenesList) {
  engine::Object& listed = scene->CreateObject("Hud");
  listed.AddComponent<Listed>();
  scene->CreateObject("NotListed").AddComponent<Listed>();
  // The list has to be filled before the scope is created, because the build in Awake reads it.
  // NotListed carries the same component but is absent from the list, so it gets no journal line.
  scene->injectList().emplace_back(&listed);

  RootScope& root = AddScope<RootScope>("GameScope", true, j);
  EXPECT_TRUE(root.built());
  EXPECT_EQ(j, (Journal{"inject Hud", "root Initialize"}));
}

TEST_F(DiLifetimeScope, ScopeNotMarkedToRunWaitsForBuild) {
  RootScope& root = AddScope<RootScope>("GameScope", true, j);
  LevelScope& level = AddScope<LevelScope>("LevelScope", false);
  // The level registers neither the journal nor a Score. Both are looked up through this link, so
  // it must be set before Build.
  level.parent = &root;
  level.SetInjectList({});
  loop.Step(0.02f);
  loop.Step(0.02f);
  EXPECT_FALSE(level.built());
  EXPECT_EQ(j, (Journal{"root Initialize", "root Tick", "root Tick"}));

  j.clear();
  level.Build();
  EXPECT_TRUE(level.built());
  EXPECT_EQ(j, (Journal{"level Initialize, score 42"}));
  EXPECT_EQ(&level.container().Resolve<Score>(), &root.container().Resolve<Score>());
}

TEST_F(DiLifetimeScope, UnbuiltParentIsBuiltFirst) {
  RootScope& root = AddScope<RootScope>("GameScope", false, j);
  LevelScope& level = AddScope<LevelScope>("LevelScope", false);
  level.parent = &root;
  // One call builds both scopes: the parent's Initialize is logged before the level's.
  level.Build();
  EXPECT_TRUE(root.built());
  EXPECT_EQ(j, (Journal{"root Initialize", "level Initialize, score 42"}));
}

TEST_F(DiLifetimeScope, ScopeCreatedDuringASceneLoadTakesTheImposedParent) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "hc_di_scenes";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "Level_1.json")
      << R"({"objects": [{"name": "LevelScope", "components": [{"type": "LevelScope", "autoRun": false}]}]})";
  // A build list name becomes a file name in this directory, so "Level_1" has to match the
  // Level_1.json written above. In the same way the "type" in that file has to match the name
  // registered below.
  loop.scenes().SetBuildList({"Level_1"}, dir.string());
  loop.context().Service<engine::io::SceneLoader>().registry().Register<LevelScope>(
      "LevelScope", [](LevelScope& s, const engine::io::Reader& r) { r.Get("autoRun", s.autoRun); });
  RootScope& root = AddScope<RootScope>("GameScope", true, j);

  // Held by pointer so that it can be ended at a chosen moment: after the load has created the
  // scope, but before that scope is built.
  auto imposed = std::make_unique<ParentOverride>(root);
  auto op = loop.scenes().LoadSceneAsync("Level_1");
  while (!op->isDone) loop.Step(0.02f);
  imposed.reset();
  ASSERT_TRUE(op->error.empty()) << op->error;

  LevelScope* level = LifetimeScope::Find<LevelScope>();
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->built());
  j.clear();
  level->Build();  // after the override ended: the parent was taken at creation
  EXPECT_EQ(j, (Journal{"level Initialize, score 42"}));

  // Created once the override is gone: no parent, so the root's registrations are out of reach.
  LevelScope& orphan = AddScope<LevelScope>("Orphan", false);
  // The level's entry point needs a Journal and a Score, and with no parent neither can be
  // resolved. The failed build throws to its caller and leaves the scope unbuilt.
  EXPECT_THROW(orphan.Build(), engine::di::ResolveError);
  EXPECT_FALSE(orphan.built());
  std::filesystem::remove_all(dir);
}

TEST_F(DiLifetimeScope, FindReturnsTheFirstLiveScopeOfAType) {
  EXPECT_EQ(LifetimeScope::Find<RootScope>(), nullptr);
  RootScope& root = AddScope<RootScope>("GameScope", false, j);
  LevelScope& level = AddScope<LevelScope>("LevelScope", false);
  EXPECT_EQ(LifetimeScope::Find<RootScope>(), &root);  // built or not
  EXPECT_EQ(LifetimeScope::Find<LevelScope>(), &level);
  // Asking for the base type matches a scope of either class, so the root is returned as the first
  // one created.
  EXPECT_EQ(LifetimeScope::Find<LifetimeScope>(), &root);

  engine::Destroy(level.object());
  loop.Step(0.02f);
  EXPECT_EQ(LifetimeScope::Find<LevelScope>(), nullptr);
}

TEST_F(DiLifetimeScope, DestroyingTheObjectDisposesTheScope) {
  RootScope& root = AddScope<RootScope>("GameScope", true, j);
  loop.Step(0.02f);
  engine::Destroy(root.object());
  loop.Step(0.02f);  // ticks once more, then the end-of-frame destroy
  // One step more than there are ticks in the expected journal: a disposed scope no longer ticks.
  loop.Step(0.02f);
  EXPECT_EQ(j, (Journal{"root Initialize", "root Tick", "root Tick", "delete root entry"}));
}

TEST_F(DiLifetimeScope, SelfBuildThatFailsIsLoggedWithTypeAndScope) {
  engine::log::SetConsoleEnabled(false);
  engine::log::Capture cap;
  // The build runs in Awake here, so its failure does not reach this call as an exception, as it
  // would from an explicit Build. It ends up as a single Error entry in the log.
  BrokenScope& broken = AddScope<BrokenScope>("Broken", true);
  engine::log::SetConsoleEnabled(true);
  EXPECT_FALSE(broken.built());
  ASSERT_EQ(cap.entries().size(), 1u);
  EXPECT_EQ(cap.entries()[0].level, engine::log::Level::Error);
  const std::string& line = cap.entries()[0].text;
  EXPECT_NE(line.find("'ditest::Unregistered'"), std::string::npos) << line;
  EXPECT_NE(line.find("ditest::BrokenScope (Broken)"), std::string::npos) << line;
}
