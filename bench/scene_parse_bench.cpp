#include <benchmark/benchmark.h>

#include "engine/core/loop.h"
#include "engine/io/scene_loader.h"

namespace {

struct Marker : engine::Component {
  float speed = 0;
  std::string label;
  engine::Ref<engine::Transform> target;
};

// About 1 MB of scene: objects with a child and a component with a number, a string and a reference.
std::string MakeSceneText() {
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; objects.dump().size() < 1'000'000; ++i) {
    std::string name = "Object_" + std::to_string(i);
    nlohmann::json child = {{"name", "Child"}, {"position", {0.5, 1.5, -2.0}}};
    objects.push_back(
        {{"name", name},
         {"position", {i * 1.0, 0.0, 2.0}},
         {"rotation", {{"euler", {0, 90, 0}}}},
         {"components",
          {{{"type", "Marker"}, {"speed", 3.5}, {"label", "spawner"}, {"target", name + "/Child"}}}},
         {"children", {child}}});
  }
  return nlohmann::json{{"objects", objects}}.dump(1);
}

void BM_ParseSceneFile1MB(benchmark::State& state) {
  const std::string text = MakeSceneText();
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSceneFile1MB)->Unit(benchmark::kMillisecond);

// Parse plus building every object and resolving every reference.
void BM_LoadScene1MB(benchmark::State& state) {
  const std::string text = MakeSceneText();
  engine::Loop loop;
  loop.context().Service<engine::io::SceneLoader>().registry().Register<Marker>(
      "Marker", [](Marker& m, const engine::io::Reader& r) {
        r.Get("speed", m.speed);
        r.Get("label", m.label);
        r.Get("target", m.target);
      });
  for (auto _ : state) {
    engine::Scene& scene = loop.scenes().CreateScene("Bench");
    loop.context().Service<engine::io::SceneLoader>().Populate(scene, nlohmann::json::parse(text),
                                                               "bench.json");
    state.PauseTiming();
    loop.scenes().UnloadAllNow();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadScene1MB)->Unit(benchmark::kMillisecond);

}  // namespace
