// Level cycles on the real game, headless, as a player plays them: the main menu's play button, a stretch
// of play, the level's end, its unload and the next level's load behind the menu. Prints the resident
// memory after each cycle (for scripts/soak) and exits non-zero when a cycle does not come round.
//   hc_soak [cycles]      default 200; its own data folder under the temporary folder
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "game/boot.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/composition/game_state_feature.h"
#include "game/flow/level_feature.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"

namespace {

constexpr float kDt = 1.0f / 30;
constexpr int kPlayFrames = 90;   // three seconds of play
constexpr int kMaxFrames = 1800;  // a minute for anything to happen

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident * ::sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class Game {
 public:
  Game() {
    game::PrepareEngine(loop_, HC_ASSETS_DIR);
    root_ = &game::BootRoot(loop_);
  }
  template <class T>
  T& Get() {
    return root_->container().Resolve<T>();
  }
  game::GameState State() {
    return Get<game::GameStateFeature>().GetGameStateVariable(game::GlobalBackboardType::CurrentGameState);
  }
  bool AtMenu() {
    return State() == game::GameState::PreStartLevel && !Get<game::LoadingWindowViewModel>().IsOpend.Value();
  }
  bool StepUntil(const std::function<bool()>& done) {
    for (int f = 0; f < kMaxFrames; ++f) {
      loop_.Step(kDt);
      if (done()) return true;
    }
    return false;
  }
  void Step(int frames) {
    for (int f = 0; f < frames; ++f) loop_.Step(kDt);
  }

 private:
  engine::Loop loop_;
  game::GameLifetimeScope* root_ = nullptr;
};

// One cycle from the menu of a level to the menu of the next.
bool Cycle(Game& game) {
  game.Get<game::MainMenuWindowViewModel>().StartLevelCommand.Execute();
  if (!game.StepUntil([&] { return game.State() == game::GameState::StartLevel; })) return false;
  game.Step(kPlayFrames);
  game.Get<game::LevelFeature>().LoadNextLevel();
  return game.StepUntil([&] { return game.AtMenu(); });
}

}  // namespace

int main(int argc, char** argv) {
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 200;
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("hc-soak-" + std::to_string(::getpid()));
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  engine::log::SetConsoleEnabled(false);
  int failed = 0;
  {
    Game game;
    if (!game.StepUntil([&] { return game.AtMenu(); })) {
      std::fprintf(stderr, "soak: the game never reached its main menu\n");
      failed = 1;
    }
    for (int c = 1; !failed && c <= cycles; ++c) {
      if (!Cycle(game)) {
        std::fprintf(stderr, "soak: cycle %d did not come back to the menu\n", c);
        failed = 1;
        break;
      }
      std::printf("cycle %d resident_MB %.1f\n", c, ResidentMegabytes());
      std::fflush(stdout);
    }
  }
  std::filesystem::remove_all(data);
  return failed;
}
