// The idle main menu with the current level behind it, headless: the whole game booted as the app boots
// it, then one frame at a time with nothing changing on screen.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/di/resolver.h"
#include "game/boot.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/ui/main_menu_window_view_model.h"

namespace {

// One frame of the main menu over Level_1 in the null backends: the level's static meshes, its cameras,
// the game-flow graph, the menu's layout and draw submission.
void BM_LevelBehindMenuFrame(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "hc-bench-idle-menu").string();
  std::filesystem::remove_all(dir);
  ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  engine::log::SetConsoleEnabled(false);
  {
    engine::Loop loop;
    game::PrepareEngine(loop, HC_ASSETS_DIR);
    game::GameLifetimeScope& root = game::BootRoot(loop);
    auto& menu = root.container().Resolve<game::MainMenuWindowViewModel>();
    for (int i = 0; !menu.IsOpend.Value() && i < 600; ++i) loop.Step(1.0f / 60);
    if (!menu.IsOpend.Value()) state.SkipWithError("the main menu never opened");
    // Past the menu's tweens and the camera blend: from here on nothing moves.
    for (int i = 0; i < 120; ++i) loop.Step(1.0f / 60);
    for (auto _ : state) loop.Step(1.0f / 60);
  }
  engine::log::SetConsoleEnabled(true);
}
BENCHMARK(BM_LevelBehindMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
