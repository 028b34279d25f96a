#include <benchmark/benchmark.h>

#include "engine/core/loop.h"
#include "engine/di/builder.h"
#include "engine/di/scope.h"

namespace {

struct Service {
  int value = 1;
};
struct IService {
  virtual ~IService() = default;
  virtual int Value() const = 0;
};
struct Impl : IService {
  int Value() const override { return 2; }
};

// Resolving a singleton that is already built: the figure to hold is at most 50 ns.
void BM_ResolveBuiltSingleton(benchmark::State& state) {
  engine::Loop loop;
  engine::di::Builder b;
  b.Register<Service>(engine::di::Lifetime::Singleton);
  engine::di::Scope scope(std::move(b), nullptr, "Bench");
  scope.Build();
  scope.Resolve<Service>();
  for (auto _ : state) benchmark::DoNotOptimize(&scope.Resolve<Service>());
}
BENCHMARK(BM_ResolveBuiltSingleton);

// The same through an interface, from a grandchild scope (first resolve walks the chain, later ones
// hit the child's cache).
void BM_ResolveSingletonFromGrandchild(benchmark::State& state) {
  engine::Loop loop;
  engine::di::Builder b;
  b.Register<Impl>(engine::di::Lifetime::Singleton).As<IService>();
  engine::di::Scope root(std::move(b), nullptr, "Root");
  engine::di::Scope level(engine::di::Builder{}, &root, "Level");
  engine::di::Scope character(engine::di::Builder{}, &level, "Character");
  character.Resolve<IService>();
  for (auto _ : state) benchmark::DoNotOptimize(&character.Resolve<IService>());
}
BENCHMARK(BM_ResolveSingletonFromGrandchild);

}  // namespace
