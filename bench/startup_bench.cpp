#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/di/resolver.h"
#include "game/authored_data_check.h"
#include "game/boot.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/ui/main_menu_window_view_model.h"

namespace {

// No stored record: every run starts like a first start.
void UseEmptySaveFolder() {
  static const std::string dir = (std::filesystem::temp_directory_path() / "hc-bench-startup").string();
  std::filesystem::remove_all(dir);
  ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
}

// Start to the first frame that shows the main menu, headless, as the app starts: engine set-up, the check
// of the authored data, "_Root", the flow through LoadGame and LoadLevel (Level_1) to the menu. The
// start-up budget is 300 ms.
void BM_BootToMainMenu(benchmark::State& state) {
  UseEmptySaveFolder();
  engine::log::SetConsoleEnabled(false);
  int frames = 0;
  for (auto _ : state) {
    engine::Loop loop;
    game::PrepareEngine(loop, HC_ASSETS_DIR);
    if (!game::CheckAuthoredData(loop).empty()) state.SkipWithError("the authored data has problems");
    game::GameLifetimeScope& root = game::BootRoot(loop);
    auto& menu = root.container().Resolve<game::MainMenuWindowViewModel>();
    for (frames = 0; !menu.IsOpend.Value() && frames < 600; ++frames) loop.Step(1.0f / 60);
    if (!menu.IsOpend.Value()) state.SkipWithError("the main menu never opened");
  }
  engine::log::SetConsoleEnabled(true);
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToMainMenu)->Unit(benchmark::kMillisecond);

// The start-up check alone (configurations, every level scene built and checked, every graph, the
// starting record) ...
void BM_AuthoredDataCheck(benchmark::State& state) {
  engine::log::SetConsoleEnabled(false);
  engine::Loop loop;
  game::PrepareEngine(loop, HC_ASSETS_DIR);
  for (auto _ : state) benchmark::DoNotOptimize(game::CheckAuthoredData(loop));
  engine::log::SetConsoleEnabled(true);
}
BENCHMARK(BM_AuthoredDataCheck)->Unit(benchmark::kMillisecond);

// ... against only parsing the JSON files it reads.
void BM_ParseTheCheckedFiles(benchmark::State& state) {
  std::vector<std::string> files;
  for (const char* folder : {"configs", "scenes", "graphs", "save"})
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(std::string(HC_ASSETS_DIR) + "/" + folder))
      if (e.path().extension() == ".json") files.push_back(e.path().string());
  for (auto _ : state)
    for (const std::string& file : files) {
      std::ifstream in(file);
      benchmark::DoNotOptimize(nlohmann::json::parse(in));
    }
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ParseTheCheckedFiles)->Unit(benchmark::kMillisecond);

// The root scope's build alone: loading "_Root" (its scope builds itself as the scene wakes).
void BM_RootSceneAndScopeBuild(benchmark::State& state) {
  UseEmptySaveFolder();
  engine::log::SetConsoleEnabled(false);
  engine::Loop loop;
  game::PrepareEngine(loop, HC_ASSETS_DIR);
  for (auto _ : state) benchmark::DoNotOptimize(&game::BootRoot(loop));
  engine::log::SetConsoleEnabled(true);
}
BENCHMARK(BM_RootSceneAndScopeBuild)->Unit(benchmark::kMillisecond);

}  // namespace
