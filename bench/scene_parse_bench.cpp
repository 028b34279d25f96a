// Loading a scene file against parsing it alone, at 0.1, 1 and 6 MB: parse, build every object, resolve
// every reference, then unload it all. The pair's bytes_per_second compare directly, and each one's figure
// should hold from the smallest file to the largest (the work grows with the size, no faster).
#include <benchmark/benchmark.h>

#include "engine/core/loop.h"
#include "engine/io/scene_loader.h"

namespace {

struct Marker : engine::Component {
  float speed = 0;
  std::string label;
  engine::Ref<engine::Transform> target;
};

// About `bytes` of scene: objects with a child and a component with a number, a string and a reference.
std::string MakeSceneText(size_t bytes) {
  nlohmann::json objects = nlohmann::json::array();
  size_t size = 0;
  for (int i = 0; size < bytes; ++i) {
    std::string name = "Object_" + std::to_string(i);
    nlohmann::json child = {{"name", "Child"}, {"position", {0.5, 1.5, -2.0}}};
    nlohmann::json o = {
        {"name", name},
        {"position", {i * 1.0, 0.0, 2.0}},
        {"rotation", {{"euler", {0, 90, 0}}}},
        {"components",
         {{{"type", "Marker"}, {"speed", 3.5}, {"label", "spawner"}, {"target", name + "/Child"}}}},
        {"children", {child}}};
    size += o.dump(1).size();
    objects.push_back(std::move(o));
  }
  return nlohmann::json{{"objects", objects}}.dump(1);
}

size_t Bytes(const benchmark::State& state) { return static_cast<size_t>(state.range(0)) * 100'000; }

void BM_ParseSceneFile(benchmark::State& state) {
  const std::string text = MakeSceneText(Bytes(state));
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSceneFile)->Arg(1)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_LoadAndUnloadScene(benchmark::State& state) {
  const std::string text = MakeSceneText(Bytes(state));
  engine::Loop loop;
  auto& loader = loop.context().Service<engine::io::SceneLoader>();
  loader.registry().Register<Marker>("Marker", [](Marker& m, const engine::io::Reader& r) {
    r.Get("speed", m.speed);
    r.Get("label", m.label);
    r.Get("target", m.target);
  });
  for (auto _ : state) {
    engine::Scene& scene = loop.scenes().CreateScene("Bench");
    loader.Populate(scene, nlohmann::json::parse(text), "bench.json");
    loop.scenes().UnloadAllNow();
    loop.Step(0.02f);  // the frame after an unload closes the update lists' holes, as in the game
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadAndUnloadScene)->Arg(1)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace
