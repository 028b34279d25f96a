#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/di/resolver.h"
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

// Start to the first frame that shows the main menu, headless: engine set-up, "_Root", the flow through
// LoadGame and LoadLevel (Level_1) to the menu.
void BM_BootToMainMenu(benchmark::State& state) {
  UseEmptySaveFolder();
  engine::log::SetConsoleEnabled(false);
  int frames = 0;
  for (auto _ : state) {
    engine::Loop loop;
    game::PrepareEngine(loop, HC_ASSETS_DIR);
    game::GameLifetimeScope& root = game::BootRoot(loop);
    auto& menu = root.container().Resolve<game::MainMenuWindowViewModel>();
    for (frames = 0; !menu.IsOpend.Value() && frames < 600; ++frames) loop.Step(1.0f / 60);
    if (!menu.IsOpend.Value()) state.SkipWithError("the main menu never opened");
  }
  engine::log::SetConsoleEnabled(true);
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToMainMenu)->Unit(benchmark::kMillisecond);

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
