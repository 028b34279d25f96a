// Start-up as a player meets it: the game's executable from its launch to the first frame of the main
// menu, as a whole process (loading the libraries, opening the window, the check of the authored data,
// "_Root", the flow through LoadGame and LoadLevel). That frame is the one whose pre-start step asks the
// platform for its full-screen advertisement; its render follows within the same frame. A fresh data folder
// each time: a first start. The process's CPU time to that frame is shown beside (cpu_ms). Budgets: 100 ms
// headless (unpaced), 600 ms in a window under software GL.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/game_process.h"

namespace {

constexpr const char* kFirstMenuFrame = "Full-screen advertisement requested";

void StartToFirstMenuFrame(benchmark::State& state, bool window) {
  if (window && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "hc-bench-startup-process";
  std::vector<std::string> args{"--frames", "100000"};
  if (!window) args.insert(args.begin(), "--headless");
  double cpu = 0;
  int runs = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(data);
    bench::GameProcess game(args, {"XDG_DATA_HOME=" + data.string()});
    const double seconds = game.SecondsUntilLogLine(kFirstMenuFrame, 30);
    if (seconds < 0) {
      state.SkipWithError("the game never reached its main menu");
      break;
    }
    if (window && game.log().find("Running headless") != std::string::npos) {
      state.SkipWithError("the window did not open");
      break;
    }
    state.SetIterationTime(seconds);
    // Stopped there: its CPU time up to that frame, which a busy machine does not inflate.
    ::kill(game.pid(), SIGKILL);
    rusage usage{};
    game.Wait(&usage);
    cpu += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
    ++runs;
  }
  if (runs > 0) state.counters["cpu_ms"] = cpu / runs;
  std::filesystem::remove_all(data);
}

void BM_ProcessStartToFirstMenuFrameHeadless(benchmark::State& state) { StartToFirstMenuFrame(state, false); }
BENCHMARK(BM_ProcessStartToFirstMenuFrameHeadless)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

void BM_ProcessStartToFirstMenuFrameWindow(benchmark::State& state) { StartToFirstMenuFrame(state, true); }
BENCHMARK(BM_ProcessStartToFirstMenuFrameWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
