/*
 * Fixes the order of events in a scope's life: injection of listed objects, construction of entry
 * points, Initialize, Start, a Tick in each step, then disposal. The helper types write these
 * events to one journal, and tests compare it whole, so an extra, absent or swapped call fails.
 * Tests clear the journal where lines from their setup would get in the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/di/builder.h"
#include "engine/di/injectable.h"
#include "engine/di/scope.h"

using engine::di::Builder;
using engine::di::Lifetime;
using engine::di::ResolveError;
using engine::di::Resolver;
using engine::di::Scope;
using Journal = std::vector<std::string>;

namespace {

// The journal every test object writes to reaches them the way a service would: each scope registers
// it as an instance and constructors take it.

// Entry points named by their template tag; each logs its construction and every phase it implements.
template <char Tag>
struct Entry : engine::di::IInitializable, engine::di::IStartable, engine::di::ITickable {
  // Each tag makes a separate class, so entries A and B can be registered side by side without the
  // later one replacing the earlier.
  explicit Entry(Journal& j) : j(j) { Note("new"); }
  ~Entry() override { Note("delete"); }
  void Initialize() override { Note("Initialize"); }
  void Start() override { Note("Start"); }
  void Tick() override { Note("Tick"); }
  // Gives lines such as "Tick A". The std::string has to come first, as adding a char to a plain
  // literal would move a pointer instead of appending.
  void Note(const char* what) { j.push_back(std::string(what) + " " + Tag); }
  Journal& j;
};
// Implements a single phase and does not log its construction, so it shows that the other phases
// pass over an entry point that lacks them.
struct StartOnly : engine::di::IStartable {
  explicit StartOnly(Journal& j) : j(j) {}
  void Start() override { j.push_back("Start S"); }
  Journal& j;
};
template <char Tag>
struct Plain {
  explicit Plain(Journal& j) : j(j) { j.push_back(std::string("new ") + Tag); }
  ~Plain() { j.push_back(std::string("delete ") + Tag); }
  Journal& j;
};

struct Listed : engine::Component, engine::di::Injectable {
  void Inject(Resolver& r) override { r.Resolve<Journal>().push_back("inject " + object().name()); }
};
struct UpdateProbe : engine::Component {
  explicit UpdateProbe(Journal& j) : j(j) {}
  void Update() override { j.push_back("Update"); }
  Journal& j;
};

struct DiScopeBuild : ::testing::Test {
  Journal j;
  engine::Loop loop;
  DiScopeBuild() { loop.scenes().CreateScene("Test"); }
  ~DiScopeBuild() override { loop.scenes().UnloadAllNow(); }
  // A builder that already knows the journal.
  Builder Make() {
    Builder b;
    b.RegisterInstance(j);
    return b;
  }
};

}  // namespace

TEST_F(DiScopeBuild, EntryPointsAreMadeAtBuildThenInitializeAllThenStartAllInRegistrationOrder) {
  Builder b = Make();
  b.RegisterEntryPoint<Entry<'A'>>();
  b.RegisterEntryPoint<StartOnly>();
  b.RegisterEntryPoint<Entry<'B'>>(Lifetime::Scoped);
  Scope scope(std::move(b));
  EXPECT_TRUE(j.empty());
  scope.Build();
  // Phases run across all entry points, so Initialize B comes before Start A. Entry B is scoped,
  // yet it is made at build like the others.
  EXPECT_EQ(j, (Journal{"new A", "new B", "Initialize A", "Initialize B", "Start A", "Start S", "Start B"}));
  // The entry point is the object its class resolves to.
  j.clear();
  scope.Resolve<Entry<'A'>>();
  EXPECT_TRUE(j.empty());
}

TEST_F(DiScopeBuild, ListedObjectsAreInjectedBeforeAnyInitialize) {
  engine::Object& first = engine::CreateObject("First");
  first.AddComponent<Listed>();
  first.AddComponent<UpdateProbe>(j);  // not Injectable: skipped
  engine::CreateObject("Unlisted").AddComponent<Listed>();
  engine::Object& child = engine::CreateObject("Child", &first.transform());
  child.AddComponent<Listed>();  // a child of a listed object is not listed by that
  engine::Object& second = engine::CreateObject("Second");
  second.AddComponent<Listed>();
  // A second component on the same object is injected as well, hence two "inject Second" lines.
  second.AddComponent<Listed>();
  engine::Object& gone = engine::CreateObject("Gone");
  gone.AddComponent<Listed>();
  std::vector<engine::Ref<engine::Object>> list{&first, &gone, &second};
  engine::DestroyImmediate(gone);  // a dead reference is skipped

  Builder b = Make();
  b.RegisterEntryPoint<Entry<'A'>>();
  Scope scope(std::move(b));
  // Listed objects come before even the construction of entry points: "new A" follows the last
  // inject line.
  scope.Build(list);
  EXPECT_EQ(j,
            (Journal{"inject First", "inject Second", "inject Second", "new A", "Initialize A", "Start A"}));
}

TEST_F(DiScopeBuild, EntryPointsTickEachStepInTheTickPhaseBeforeComponentsUpdate) {
  // The probe exists before the scope does, so creation order cannot be what puts the ticks ahead
  // of its Update.
  engine::CreateObject("probe").AddComponent<UpdateProbe>(j);
  Builder b = Make();
  b.RegisterEntryPoint<Entry<'A'>>();
  b.RegisterEntryPoint<StartOnly>();
  b.RegisterEntryPoint<Entry<'B'>>();
  Scope scope(std::move(b));
  scope.Build();
  j.clear();
  loop.Step(0.02f);
  loop.Step(0.02f);
  EXPECT_EQ(j, (Journal{"Tick A", "Tick B", "Update", "Tick A", "Tick B", "Update"}));
}

TEST_F(DiScopeBuild, DisposeStopsTicksAndDestroysOwnedObjectsNewestFirst) {
  Plain<'I'> borrowed{j};
  Builder b = Make();
  b.RegisterInstance(borrowed);
  b.Register<Plain<'X'>>(Lifetime::Singleton);
  b.Register<Plain<'Y'>>(Lifetime::Scoped);
  b.RegisterEntryPoint<Entry<'E'>>();
  b.Register<Plain<'T'>>(Lifetime::Transient);
  Scope scope(std::move(b));
  scope.Build();
  // E was made at build; Y, X and two T objects follow in the order resolved here. Disposal runs
  // that backwards: T, T, X, Y, E. The order of registration, X, Y, E, T, plays no part.
  scope.Resolve<Plain<'Y'>>();
  scope.Resolve<Plain<'X'>>();
  EXPECT_NE(&scope.Resolve<Plain<'T'>>(), &scope.Resolve<Plain<'T'>>());
  loop.Step(0.02f);
  j.clear();

  scope.Dispose();
  // A step after the disposal shows that E no longer ticks, as the journal gains no line from it.
  loop.Step(0.02f);
  EXPECT_EQ(j, (Journal{"delete T", "delete T", "delete X", "delete Y", "delete E"}));
  EXPECT_THROW(scope.Resolve<Plain<'X'>>(), ResolveError);
  j.clear();
}

TEST_F(DiScopeBuild, DisposeTellsEveryDisposableObjectBeforeAnyIsDestroyed) {
  struct Disposable : engine::di::IDisposable {
    explicit Disposable(Journal& j) : j(j) {}
    ~Disposable() override { j.push_back("delete D"); }
    void Dispose() override { j.push_back("Dispose D"); }
    Journal& j;
  };
  struct Later : Disposable {
    explicit Later(Journal& j, Disposable&) : Disposable(j) {}
    void Dispose() override { j.push_back("Dispose L"); }
  };
  Disposable borrowed{j};
  Builder b = Make();
  b.RegisterInstance(borrowed);  // not ours to dispose
  b.Register<Plain<'P'>>(Lifetime::Scoped);
  // Registered after the borrowed instance, so this one wins: Later receives an object that the
  // scope owns and must dispose.
  b.Register<Disposable>(Lifetime::Scoped);
  b.Register<Later>(Lifetime::Scoped);
  Scope scope(std::move(b));
  scope.Build();
  scope.Resolve<Plain<'P'>>();
  // Later's constructor needs a Disposable, so that one is made first. The order of creation is P,
  // Disposable, Later.
  scope.Resolve<Later>();
  j.clear();
  scope.Dispose();
  // Later logs no destruction of its own. The first "delete D" is its base destructor and the
  // second is the Disposable it depended on.
  EXPECT_EQ(j, (Journal{"Dispose L", "Dispose D", "delete D", "delete D", "delete P"}));
  j.clear();
}

TEST_F(DiScopeBuild, DisposingAParentDisposesItsChildrenFirst) {
  struct UsesParent {
    Plain<'P'>* p = nullptr;
    void Inject(Resolver& r) { p = &r.Resolve<Plain<'P'>>(); }
    // Reads an object owned by the parent scope, which is only valid while that object still
    // exists. This is why children have to go before their parent's objects.
    ~UsesParent() { p->j.push_back("delete child object"); }
  };
  Builder pb = Make();
  pb.Register<Plain<'P'>>(Lifetime::Singleton);
  // On the heap, so that the parent can be destroyed while the child variable, declared later, is
  // still in scope.
  auto parent = std::make_unique<Scope>(std::move(pb), nullptr, "Parent");
  Builder cb;
  cb.Register<UsesParent>(Lifetime::Scoped);
  cb.RegisterEntryPoint<Entry<'C'>>();
  Scope child(std::move(cb), parent.get(), "Child");
  child.Build();
  child.Resolve<UsesParent>();
  j.clear();

  parent.reset();
  EXPECT_EQ(j, (Journal{"delete child object", "delete C", "delete P"}));
  EXPECT_TRUE(child.disposed());
  j.clear();
  loop.Step(0.02f);
  EXPECT_TRUE(j.empty());  // no tick after its parent went
}

TEST_F(DiScopeBuild, AnEntryPointMayDisposeItsScopeFromTick) {
  struct Quitter : engine::di::ITickable {
    // The resolver handed to a constructor is the scope itself, which makes this downcast valid.
    Quitter(Journal& j, Resolver& r) : j(j), scope(static_cast<Scope&>(r)) {}
    void Tick() override {
      j.push_back("Tick Q");
      // The scope owns the object that is running this Tick. Its deletion has to wait, or the
      // method would return into a destroyed object.
      scope.Dispose();
    }
    ~Quitter() override { j.push_back("delete Q"); }
    Journal& j;
    Scope& scope;
  };
  Builder b = Make();
  b.RegisterEntryPoint<Quitter>();
  b.RegisterEntryPoint<Entry<'L'>>();
  Scope scope(std::move(b));
  scope.Build();
  j.clear();
  loop.Step(0.02f);
  loop.Step(0.02f);
  // The later entry point does not tick once the scope is gone; objects go after the pass.
  EXPECT_EQ(j, (Journal{"Tick Q", "delete L", "delete Q"}));
}

TEST_F(DiScopeBuild, AFailedBuildThrowsAndLeavesNothingRunning) {
  struct Broken : engine::di::ITickable {
    void Inject(Resolver& r) { r.Resolve<Plain<'M'>>(); }  // never registered
    void Tick() override { ADD_FAILURE() << "ticked"; }
  };
  Builder b = Make();
  b.RegisterEntryPoint<Entry<'A'>>();
  b.RegisterEntryPoint<Broken>();
  Scope scope(std::move(b), nullptr, "Level");
  // A is constructed first, then the injection of Broken throws. Initialize starts only after
  // every entry point has been made, so none has run. The scope disposes itself before the error
  // gets out, which deletes A.
  EXPECT_THROW(scope.Build(), ResolveError);
  EXPECT_TRUE(scope.disposed());
  EXPECT_EQ(j, (Journal{"new A", "delete A"}));  // no Initialize ran
  j.clear();
  loop.Step(0.02f);
  EXPECT_TRUE(j.empty());
}
