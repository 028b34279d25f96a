#include <benchmark/benchmark.h>

#include <vector>

#include "engine/rx/event.h"
#include "engine/rx/reactive_property.h"

namespace {

// One assignment that changes the value, heard by four subscribers (the HUD-style case). Budget: 30 ns.
void BM_ReactivePropertySetValue4Subscribers(benchmark::State& state) {
  engine::rx::ReactiveProperty<int> hp;
  int heard = 0;
  std::vector<engine::rx::Subscription> subs;
  for (int i = 0; i < 4; ++i) subs.push_back(hp.Subscribe([&heard](const int& v) { heard += v; }));
  int v = 0;
  for (auto _ : state) {
    hp.SetValue(++v);
    benchmark::DoNotOptimize(heard);
  }
}
BENCHMARK(BM_ReactivePropertySetValue4Subscribers);

// The same four callbacks on a plain event, for comparison.
void BM_ReactiveEventInvoke4Callbacks(benchmark::State& state) {
  engine::rx::Event<int> e;
  int heard = 0;
  for (int i = 0; i < 4; ++i) e.Add([&heard](int v) { heard += v; });
  int v = 0;
  for (auto _ : state) {
    e.Invoke(++v);
    benchmark::DoNotOptimize(heard);
  }
}
BENCHMARK(BM_ReactiveEventInvoke4Callbacks);

}  // namespace
