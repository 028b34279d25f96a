// A level through the game's own flow, headless, on the real root scene and the authored levels: its load
// (the scene behind the menu, from the LoadLevel request to the frame that shows the menu over it) and
// Play (from the main menu's command to the first frame of play, the HUD open). Work time: the frames'
// own time (the main thread's CPU time: the figure holds on a busy machine; the wall clock is shown
// beside it), nothing between them. Budgets: load 50 ms, Play 20 ms. Argument: the level's index.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "game/boot.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/composition/game_state_feature.h"
#include "game/flow/level_feature.h"
#include "game/flow/levels_factory.h"
#include "game/services/save_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kMaxFrames = 600;

double ThreadSeconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Flow {
  engine::Loop loop;
  game::GameLifetimeScope* root = nullptr;

  explicit Flow(const std::filesystem::path& data) {
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    engine::log::SetConsoleEnabled(false);
    game::PrepareEngine(loop, HC_ASSETS_DIR);
    root = &game::BootRoot(loop);
    StepUntil([this] { return AtMenu(); });
  }
  ~Flow() { engine::log::SetConsoleEnabled(true); }

  template <class T>
  T& Get() {
    return root->container().Resolve<T>();
  }
  game::GameState State() {
    return Get<game::GameStateFeature>().GetGameStateVariable(game::GlobalBackboardType::CurrentGameState);
  }
  bool AtMenu() {
    return State() == game::GameState::PreStartLevel && !Get<game::LoadingWindowViewModel>().IsOpend.Value();
  }

  // Steps until `done` holds after a frame; the main thread's CPU seconds those frames took (their work,
  // whatever else the machine runs), or -1 when it never did. `wall` gets their wall-clock seconds.
  double StepUntil(const std::function<bool()>& done, double* wall = nullptr) {
    double work = 0, clock = 0;
    for (int f = 0; f < kMaxFrames; ++f) {
      const double cpu0 = ThreadSeconds();
      const auto start = std::chrono::steady_clock::now();
      loop.Step(kDt);
      clock += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      work += ThreadSeconds() - cpu0;
      if (done()) {
        if (wall) *wall = clock;
        return work;
      }
    }
    return -1;
  }
  // From the menu of one level to the menu of `level`, through the game's unload and its LoadLevel state.
  double Load(int level, double* wall = nullptr) {
    Get<game::LevelFeature>().UnloadLevel();
    if (StepUntil([this] { return !Get<game::LevelsFactory>().IsBusy(); }) < 0) return -1;
    Get<game::SaveFeature>().GetLevelSaveData().CurrentLevel.SetValue(level);
    Get<game::GameStateFeature>().SwitchGameState(game::GameState::LoadLevel);
    return StepUntil([this] { return AtMenu(); }, wall);
  }
};

struct DataFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "hc-bench-level-flow";
  DataFolder() { std::filesystem::remove_all(path); }
  ~DataFolder() { std::filesystem::remove_all(path); }
};

void BM_LevelLoadToFirstFrame(benchmark::State& state) {
  DataFolder data;
  Flow flow(data.path);
  if (!flow.AtMenu()) return state.SkipWithError("the game never reached its main menu");
  double wall = 0;
  for (auto _ : state) {
    const double seconds = flow.Load(static_cast<int>(state.range(0)), &wall);
    if (seconds < 0) {
      state.SkipWithError("the level never reached its menu");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["wall_ms"] = wall * 1000;  // the last one's
}
BENCHMARK(BM_LevelLoadToFirstFrame)->Arg(0)->Arg(9)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_PlayToFirstFrameOfPlay(benchmark::State& state) {
  DataFolder data;
  Flow flow(data.path);
  const int level = static_cast<int>(state.range(0));
  if (!flow.AtMenu() || flow.Load(level) < 0) return state.SkipWithError("the level never reached its menu");
  auto& hud = flow.Get<game::HudWindowViewModel>();
  double wall = 0;
  for (auto _ : state) {
    flow.Get<game::MainMenuWindowViewModel>().StartLevelCommand.Execute();
    const double seconds = flow.StepUntil([&] { return hud.IsOpend.Value(); }, &wall);
    if (seconds < 0) {
      state.SkipWithError("Play never reached the level's first frame");
      break;
    }
    state.SetIterationTime(seconds);
    state.PauseTiming();
    if (flow.Load(level) < 0) state.SkipWithError("the level never came back to its menu");
    state.ResumeTiming();
  }
  state.counters["wall_ms"] = wall * 1000;
}
BENCHMARK(BM_PlayToFirstFrameOfPlay)->Arg(0)->Arg(9)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
