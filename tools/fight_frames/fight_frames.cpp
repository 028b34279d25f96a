// The frame work of a fight in a real 1280×720 window: the game booted on a data folder of its own, Play
// tapped, the first level fought by the whole-game tests' touch hand at 60 Hz steps, each frame's work (the
// loop's step: update, render and swap) timed with the wall clock. Prints the median, p99 and worst frame
// of the frames with enemies alive and the player in play.
//   hc_fight_frames [frames]      default 1200 (twenty seconds of play)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/gl_target.h"
#include "engine/render/render_system.h"
#include "game/boot.h"
#include "game/characters/enemy_facade.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/flow/level.h"
#include "tests/game/playthrough/playthrough_driver.h"
#include "tests/game/playthrough/screen_paths.h"

namespace {

constexpr float kDt = 1.0f / 60;

int LivingEnemies(const game::Level& level) {
  int n = 0;
  for (const auto& e : level.SpawnedEnemies)
    if (e && !e->StatsSystem->IsKilled()) ++n;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 1200;
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "hc_fight_frames";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);

  engine::render::GlTarget target = engine::render::OpenGlTarget("Hardcover fight frames", 1280, 720);
  if (!target.window) {
    std::fprintf(stderr, "no window: %s\n", target.whyNot.c_str());
    return 1;
  }
  engine::log::SetConsoleEnabled(false);
  int code = 0;
  {
    engine::Loop loop;
    loop.context().random.Seed(20);
    loop.context().Service<engine::render::RenderSystem>().SetRenderer(target.renderer.get());
    game::PrepareEngine(loop, HC_ASSETS_DIR);
    game::GameLifetimeScope& root = game::BootRoot(loop);
    test::PlaythroughDriver driver(loop, root, kDt);
    if (!driver.WaitForState(game::GameState::PreStartLevel, 1200) ||
        !driver.StepUntil([&] { return driver.Tap(test::screen::kPlay); }, 600) ||
        !driver.WaitForState(game::GameState::StartLevel, 10)) {
      std::fprintf(stderr, "the level did not start\n");
      code = 1;
    } else {
      using Clock = std::chrono::steady_clock;
      std::vector<double> fight;  // milliseconds of the frames with enemies alive
      for (int f = 0; f < frames && driver.State() != game::GameState::WonLevel &&
                      driver.State() != game::GameState::LoseLevel;
           ++f) {
        game::Level* level = driver.Level();
        if (level) driver.hand().Play(*level, true);
        const auto start = Clock::now();
        loop.Step(kDt);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (level && level->SpanwedPlayerFacade && LivingEnemies(*level) > 0) fight.push_back(ms);
      }
      std::sort(fight.begin(), fight.end());
      if (fight.empty()) {
        std::fprintf(stderr, "no frame of fighting\n");
        code = 1;
      } else {
        const auto at = [&](double q) { return fight[std::min(fight.size() - 1, size_t(q * fight.size()))]; };
        std::printf("fight frames %zu: median %.2f ms, p99 %.2f ms, worst %.2f ms\n", fight.size(), at(0.5),
                    at(0.99), fight.back());
      }
    }
    loop.context().Service<engine::render::RenderSystem>().SetRenderer(nullptr);
  }
  engine::log::SetConsoleEnabled(true);
  std::filesystem::remove_all(data);
  return code;
}
