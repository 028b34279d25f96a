/*
 * Pins down what the container does with each kind of registration: singletons, scoped objects,
 * borrowed instances, interfaces, fixed arguments and parent chains. A test fills a Builder, moves
 * it into a Scope, resolves from that scope or a child, then compares addresses and counters.
 * Counted classes take Counts in their constructors, so it has to be registered wherever the
 * container makes them, which is what Make does. Many tests never call Build, since Resolve works
 * without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/di/builder.h"
#include "engine/di/scope.h"

using engine::di::Builder;
using engine::di::Lifetime;
using engine::di::ResolveError;
using engine::di::Resolver;
using engine::di::Scope;

namespace ditest {

struct Counts {
  int made = 0;
  int injected = 0;
  int destroyed = 0;
};

// Counts its own constructions, injections and destructions.
struct Service {
  explicit Service(Counts& c) : counts(&c) { ++counts->made; }
  // Writes through the pointer, so the Counts must outlive every scope that owns a Service. The
  // fixture's member does, as scopes are locals of the test bodies.
  ~Service() { ++counts->destroyed; }
  // No base class is needed: the container recognises this method by itself and calls it on
  // objects it has made.
  void Inject(Resolver&) { ++counts->injected; }
  Counts* counts;
};

struct IWeapon {
  virtual ~IWeapon() = default;
  virtual std::string Name() const = 0;
};
struct Pistol : IWeapon {
  explicit Pistol(Counts& c) { ++c.made; }
  std::string Name() const override { return "Pistol"; }
};
struct Rifle : IWeapon {
  std::string Name() const override { return "Rifle"; }
};

struct Missing {};
struct NeedsMissing {
  Missing* missing = nullptr;
  // Fails during injection, after this object was constructed, so the error arises one level below
  // the type that was asked for.
  void Inject(Resolver& r) { missing = &r.Resolve<Missing>(); }
};

struct Marker {
  int id = 0;
};

}  // namespace ditest

using namespace ditest;

namespace {

struct DiRegistrations : ::testing::Test {
  Counts counts;
  engine::Loop loop;
  // A builder that already knows the counters; the counted classes take them in their constructors.
  Builder Make() {
    Builder b;
    b.RegisterInstance(counts);
    return b;
  }
};

}  // namespace

// Each row registers IWeapon twice; the later registration is the one resolved and the earlier class is
// never constructed.
TEST_F(DiRegistrations, LaterRegistrationOfAnInterfaceWins) {
  struct Case {
    const char* name;
    // Captureless lambdas convert to these plain pointers, so the ready-made weapons come in as
    // arguments. Rows that don't use theirs leave it unnamed.
    void (*first)(Builder&, Pistol&);
    void (*second)(Builder&, Rifle&);
  };
  const Case cases[] = {
      {"singleton then singleton",
       [](Builder& b, Pistol&) { b.Register<Pistol>(Lifetime::Singleton).As<IWeapon>(); },
       [](Builder& b, Rifle&) { b.Register<Rifle>(Lifetime::Singleton).As<IWeapon>(); }},
      {"scoped then scoped", [](Builder& b, Pistol&) { b.Register<Pistol>(Lifetime::Scoped).As<IWeapon>(); },
       [](Builder& b, Rifle&) { b.Register<Rifle>(Lifetime::Scoped).As<IWeapon>(); }},
      {"singleton then instance",
       [](Builder& b, Pistol&) { b.Register<Pistol>(Lifetime::Singleton).As<IWeapon>(); },
       [](Builder& b, Rifle& r) { b.RegisterInstance(r).As<IWeapon>(); }},
      {"instance then scoped", [](Builder& b, Pistol& p) { b.RegisterInstance(p).As<IWeapon>(); },
       [](Builder& b, Rifle&) { b.Register<Rifle>(Lifetime::Scoped).As<IWeapon>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ready-made Pistol counts its construction here instead of in the fixture's counts. Those
    // must stay at 0 to prove that the container itself never made a Pistol.
    Counts instanceCounts;
    Pistol pistol{instanceCounts};
    Rifle rifle;
    counts = {};
    Builder b = Make();
    c.first(b, pistol);
    c.second(b, rifle);
    Scope scope(std::move(b));
    scope.Build();
    EXPECT_EQ(scope.Resolve<IWeapon>().Name(), "Rifle");
    EXPECT_EQ(counts.made, 0);
    // Registered as the interface only: the class itself is not a service.
    EXPECT_EQ(scope.TryResolve<Pistol>(), nullptr);
  }
}

TEST_F(DiRegistrations, OneRegistrationUnderInterfaceAndSelfIsOneObject) {
  Builder b = Make();
  b.Register<Pistol>(Lifetime::Scoped).As<IWeapon>().AsSelf();
  Scope scope(std::move(b));
  // The cast turns the Pistol into its IWeapon base, so that both sides are addresses of the same
  // type. Together with the count of 1 this rules out one object per name.
  EXPECT_EQ(&scope.Resolve<IWeapon>(), static_cast<IWeapon*>(&scope.Resolve<Pistol>()));
  EXPECT_EQ(counts.made, 1);
}

TEST_F(DiRegistrations, SingletonIsLazyAndOnePerRegisteringScope) {
  Builder b = Make();
  b.Register<Service>(Lifetime::Singleton);
  Scope root(std::move(b), nullptr, "Root");
  root.Build();
  EXPECT_EQ(counts.made, 0);  // not at build

  Service& first = root.Resolve<Service>();
  EXPECT_EQ(counts.made, 1);
  EXPECT_EQ(counts.injected, 1);
  EXPECT_EQ(&root.Resolve<Service>(), &first);

  // An empty builder registers nothing, so the lookup goes on to the parent and finds the
  // singleton already made there.
  Scope child(Builder{}, &root, "Child");
  EXPECT_EQ(&child.Resolve<Service>(), &first);  // the parent's one, not a second

  Builder other = Make();
  other.Register<Service>(Lifetime::Singleton);
  // This scope has no parent and its own registration, so it makes a second Service. A singleton
  // is one per registering scope, not one per program.
  Scope sibling(std::move(other), nullptr, "Sibling");
  EXPECT_NE(&sibling.Resolve<Service>(), &first);
  EXPECT_EQ(counts.made, 2);
}

TEST_F(DiRegistrations, ScopedIsOnePerResolvingScopeAndInjectedFromIt) {
  // The scoped object injects a Marker that only the children register, so it must be made by them.
  struct Follower {
    Marker* marker = nullptr;
    void Inject(Resolver& r) { marker = &r.Resolve<Marker>(); }
  };
  Builder b;
  b.Register<Follower>(Lifetime::Scoped);
  Scope root(std::move(b), nullptr, "Root");
  Marker ma{1}, mb{2};
  Builder ba, bb;
  ba.RegisterInstance(ma);
  bb.RegisterInstance(mb);
  Scope a(std::move(ba), &root, "A");
  Scope b2(std::move(bb), &root, "B");

  // The registration is found in the root, but the resolving child makes the object and passes
  // itself to Inject. So fa sees marker 1 and fb sees marker 2, although the root knows neither.
  Follower& fa = a.Resolve<Follower>();
  Follower& fb = b2.Resolve<Follower>();
  EXPECT_NE(&fa, &fb);
  EXPECT_EQ(&a.Resolve<Follower>(), &fa);
  EXPECT_EQ(fa.marker->id, 1);
  EXPECT_EQ(fb.marker->id, 2);
  EXPECT_THROW(root.Resolve<Follower>(), ResolveError);  // the root itself has no Marker
}

TEST_F(DiRegistrations, InstanceIsNeitherInjectedNorDestroyed) {
  {
    Service owned{counts};
    Builder b;
    b.RegisterInstance(owned);
    Scope scope(std::move(b));
    scope.Build();
    EXPECT_EQ(&scope.Resolve<Service>(), &owned);
    // Disposed by hand while owned is still alive, so that the zero counts below can only speak
    // for the scope and not for the end of the block.
    scope.Dispose();
    EXPECT_EQ(counts.injected, 0);
    EXPECT_EQ(counts.destroyed, 0);
  }
  EXPECT_EQ(counts.destroyed, 1);  // by its owner only
}

TEST_F(DiRegistrations, ConstructorTakesFixedArgumentsResolvedDependenciesAndTheResolver) {
  struct Factory {
    // Mixes every source of an argument: the Service is resolved, the Marker and both ints are
    // given at registration, and the Resolver is the scope doing the work.
    Factory(Service& s, Marker& container, const int& first, int second, Resolver& r)
        : service(&s), container(&container), first(first), second(second), resolver(&r) {}
    Service* service;
    Marker* container;
    int first;
    int second;
    Resolver* resolver;
  };
  Marker container{7};
  Builder b = Make();
  b.Register<Service>(Lifetime::Singleton);
  // No Marker is registered in this scope, so that argument can only come from WithParameter. The
  // two ints are told apart by order alone: 10 goes to first and 20 to second, although one is
  // taken by const reference and the other by value.
  b.Register<Factory>(Lifetime::Singleton)
      .WithParameter<Marker&>(container)
      .WithParameter(10)
      .WithParameter(20);
  Scope scope(std::move(b), nullptr, "Root");
  Factory& f = scope.Resolve<Factory>();
  EXPECT_EQ(f.service, &scope.Resolve<Service>());
  EXPECT_EQ(f.container, &container);  // borrowed, not copied
  EXPECT_EQ(f.first, 10);              // same-typed arguments keep their order
  EXPECT_EQ(f.second, 20);
  EXPECT_EQ(f.resolver, &scope);
}

TEST_F(DiRegistrations, MissingTypeErrorNamesTypeAndScope) {
  Builder b;
  b.Register<NeedsMissing>(Lifetime::Singleton);
  Scope root(std::move(b), nullptr, "RootScope");
  Scope child(Builder{}, &root, "CharacterScope");

  struct Row {
    std::function<void()> resolve;
    std::string type;
    std::string scope;
  };
  // The expected scope is the one asked, not the last one searched: the first lookup climbs from
  // CharacterScope to RootScope, finds nothing, and still names CharacterScope.
  const Row rows[] = {
      {[&] { child.Resolve<Missing>(); }, "ditest::Missing", "CharacterScope"},
      // A dependency of a dependency: the error names the type that is really missing.
      {[&] { root.Resolve<NeedsMissing>(); }, "ditest::Missing", "RootScope"},
  };
  for (const Row& row : rows) {
    try {
      row.resolve();
      // Without this line, a resolve that wrongly succeeded would skip the catch block and the row
      // would pass unchecked.
      ADD_FAILURE() << "no ResolveError";
    } catch (const ResolveError& e) {
      EXPECT_NE(std::string(e.what()).find("'" + row.type + "'"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("'" + row.scope + "'"), std::string::npos) << e.what();
    }
  }
  // TryResolve reports the same missing type as null instead of throwing.
  EXPECT_EQ(child.TryResolve<Missing>(), nullptr);
}

TEST_F(DiRegistrations, ResolvesUpTheParentChainAndTheNearestRegistrationWins) {
  Marker top{1}, near{2};
  Builder bt = Make();
  bt.RegisterInstance(top);
  bt.Register<Service>(Lifetime::Singleton);
  Scope root(std::move(bt), nullptr, "Root");
  Builder bm;
  bm.RegisterInstance(near);
  Scope middle(std::move(bm), &root, "Middle");
  Scope leaf(Builder{}, &middle, "Leaf");

  // The leaf registers nothing. Its Marker comes from the middle scope, which hides the root's
  // marker 1, while the Service is not in the middle either and comes from the root.
  EXPECT_EQ(leaf.Resolve<Marker>().id, 2);
  EXPECT_EQ(root.Resolve<Marker>().id, 1);
  EXPECT_EQ(&leaf.Resolve<Service>(), &root.Resolve<Service>());
}

TEST_F(DiRegistrations, ObjectsThatInjectEachOtherShareInstancesButAConstructorCycleFails) {
  struct B;
  struct A {
    B* b = nullptr;
    void Inject(Resolver& r) { b = &r.Resolve<B>(); }
  };
  struct B {
    A* a = nullptr;
    void Inject(Resolver& r) { a = &r.Resolve<A>(); }
  };
  Builder b;
  b.Register<A>(Lifetime::Singleton);
  b.Register<B>(Lifetime::Singleton);
  Scope scope(std::move(b));
  // Resolving A constructs it and runs its Inject, which makes B, whose Inject asks for A again.
  // That works because the first A can already be found at this point, before its own Inject has
  // returned.
  A& a = scope.Resolve<A>();
  EXPECT_EQ(a.b->a, &a);

  struct Loop2;
  struct Loop1 {
    explicit Loop1(Loop2&) {}
  };
  struct Loop2 {
    explicit Loop2(Loop1&) {}
  };
  Builder c;
  c.Register<Loop1>(Lifetime::Singleton);
  c.Register<Loop2>(Lifetime::Singleton);
  Scope cyclic(std::move(c), nullptr, "Cyclic");
  // Here neither object can be constructed before the other, so there is no half-finished instance
  // to share. The container reports the cycle as an error instead of recursing without end.
  EXPECT_THROW(cyclic.Resolve<Loop1>(), ResolveError);
}
