#include <benchmark/benchmark.h>

#include "engine/core/loop.h"

namespace {

struct Empty : engine::Component {
  void Update() override {}
};

// One frame over 2,000 objects with two empty components each; the figure to hold is the time per
// component (the "per_component" counter), which covers its FixedUpdate, Update and LateUpdate.
void BM_LoopStep2000Objects(benchmark::State& state) {
  engine::Loop loop;
  loop.scenes().CreateScene("Bench");
  constexpr int kObjects = 2000;
  for (int i = 0; i < kObjects; ++i) {
    engine::Object& o = engine::CreateObject("o");
    o.AddComponent<Empty>();
    o.AddComponent<Empty>();
  }
  loop.Step(0.02f);
  for (auto _ : state) loop.Step(0.02f);
  // Shown in seconds with an SI prefix: "14n" is 14 ns per component.
  state.counters["per_component"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kObjects * 2,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoopStep2000Objects);

}  // namespace
