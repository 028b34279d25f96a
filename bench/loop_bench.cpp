// The frame's dispatch of components against plain virtual calls on the same components, at a small and
// a large scene. Each object carries two components of different types that override Update only, so one
// frame is one Update per component; the "per_component" counters of a pair compare directly.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/loop.h"

namespace {

// Tick is the baseline's entry point: the same work as Update, reached by a plain virtual call.
struct Ticking : engine::Component {
  virtual void Tick() = 0;
};
struct Walker : Ticking {
  int steps = 0;
  void Update() override { ++steps; }
  void Tick() override { ++steps; }
};
struct Looker : Ticking {
  int looks = 0;
  void Update() override { ++looks; }
  void Tick() override { ++looks; }
};

struct Crowd {
  engine::Loop loop;
  std::vector<Ticking*> components;  // in creation order, as the engine lists them
  explicit Crowd(int objects) {
    loop.scenes().CreateScene("Bench");
    for (int i = 0; i < objects; ++i) {
      engine::Object& o = engine::CreateObject("o");
      components.push_back(&o.AddComponent<Walker>());
      components.push_back(&o.AddComponent<Looker>());
    }
    loop.Step(0.02f);  // starts them; the passes they do not override drop them
  }
};

void PerComponent(benchmark::State& state, size_t components) {
  state.counters["per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(components),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One whole engine frame (input, a fixed step, Update, LateUpdate, the other phases) over `range(0)`
// objects.
void BM_LoopStepPerComponent(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) crowd.loop.Step(0.02f);
  PerComponent(state, crowd.components.size());
}
BENCHMARK(BM_LoopStepPerComponent)->Arg(2000)->Arg(100000);

// The baseline: one plain virtual call per component through a list of pointers.
void BM_PlainVirtualCallPerComponent(benchmark::State& state) {
  Crowd crowd(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (Ticking* t : crowd.components) t->Tick();
    benchmark::ClobberMemory();
  }
  PerComponent(state, crowd.components.size());
}
BENCHMARK(BM_PlainVirtualCallPerComponent)->Arg(2000)->Arg(100000);

}  // namespace
