// Resident memory of the game's process with a level running in a 1280×720 window under software GL: the
// first level loaded behind the main menu, drawn for two seconds after its first menu frame. Reported as
// counters (MB): "resident" then, "peak" over the run. Budget: 150 MB.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "bench/game_process.h"

namespace {

void BM_ResidentMemoryOfALevelInAWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "hc-bench-resident";
  double resident = 0, peak = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(data);
    bench::GameProcess game({"--frames", "100000"}, {"XDG_DATA_HOME=" + data.string()});
    if (game.SecondsUntilLogLine("Full-screen advertisement requested", 30) < 0) {
      state.SkipWithError("the game never reached its main menu");
      break;
    }
    if (game.log().find("Running headless") != std::string::npos) {
      state.SkipWithError("the window did not open");
      break;
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the paced game draws its frames meanwhile
    resident = static_cast<double>(game.ResidentBytes()) / (1 << 20);
    ::kill(game.pid(), SIGKILL);
    rusage usage{};
    game.Wait(&usage);
    peak = static_cast<double>(usage.ru_maxrss) / 1024;  // kB
  }
  state.counters["resident_MB"] = resident;
  state.counters["peak_MB"] = peak;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ResidentMemoryOfALevelInAWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
