// Level cycles on the real game, headless, as a player plays them: a tap on the main menu's play button, the
// fight played by the touch hand of the whole-game tests until the level is won or lost (every fourth
// level the hand does not aim, and loses), then a tap on the won window's claim or the lost window's
// restart, which unload the level and load the next one, or the same, behind the menu. Prints the outcome and
// the resident memory after each cycle (for scripts/soak) and exits non-zero when a cycle does not come
// round. Between levels the won cash goes on upgrades of the selected weapon, as a player spends it, so
// the cycles go on through the later levels and the wrap instead of losing one of them over and over.
//   hc_soak [cycles]      default 200; its own data folder under the temporary folder
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "game/boot.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/composition/game_state_feature.h"
#include "game/flow/level.h"
#include "game/flow/level_feature.h"
#include "game/ui/loading_window_view_model.h"
#include "game/ui/main_menu_window_view_model.h"
#include "tests/game/playthrough/playthrough_driver.h"
#include "tests/game/playthrough/screen_paths.h"

namespace {

using namespace test::screen;

constexpr float kDt = 1.0f / 30;
constexpr int kMaxFrames = 30 * 180;  // three minutes for anything to happen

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
    driver_ = std::make_unique<test::PlaythroughDriver>(loop_, *root_, kDt);
  }
  template <class T>
  T& Get() {
    return root_->container().Resolve<T>();
  }
  test::PlaythroughDriver& driver() { return *driver_; }
  bool AtMenu() {
    return driver_->State() == game::GameState::PreStartLevel &&
           !Get<game::LoadingWindowViewModel>().IsOpend.Value();
  }

 private:
  engine::Loop loop_;
  game::GameLifetimeScope* root_ = nullptr;
  std::unique_ptr<test::PlaythroughDriver> driver_;
};

struct Outcome {
  const char* end = nullptr;  // "won" or "lost"; null when the cycle did not come round
  int level = 0;              // the level played, 1-based
  float seconds = 0;          // of play
  bool revived = false;
  const char* why = "the next menu did not show";
  Outcome& Failed(const char* reason) {
    why = reason;
    return *this;
  }
};

// One cycle from the menu of a level to the menu of the next (or the same, after a loss).
Outcome Cycle(Game& game, bool aim) {
  Outcome out;
  out.level = game.Get<game::LevelFeature>().GetCurrentLevelId() + 1;
  test::PlaythroughDriver& d = game.driver();
  // A guide's circle stands over the control it asks for: a tap on it follows the guide (an upgrade, a
  // purchase through its popup) until it is done.
  d.Step(30);
  for (int taps = 0; taps < 4 && d.Shown(kGuide); ++taps) {
    d.Step(30);  // the circle settles
    d.Tap(kGuide);
    d.Step(30);
  }
  // The selected weapon upgraded as often as the won cash pays for.
  if (d.CanUpgrade() && d.ShowUpgrades(30))
    for (int taps = 0; taps < 50 && d.CanUpgrade(); ++taps)
      if (!d.TapWhenShown(kUpgrade, 30)) break;
  // The shop replaces the main menu after the first start: its battle tab leads back to the play button.
  if (!d.Shown(kPlay)) {
    d.Tap(kBattleTab);
    d.Step(30);
  }
  if (!d.Tap(kPlay)) return out.Failed("no play button");
  if (!d.WaitForState(game::GameState::StartLevel, 10)) return out.Failed("Play did not start the level");
  // A losing player has a fifth of its health, so the enemies finish it in seconds instead of minutes.
  if (!aim && d.Level() && d.Level()->SpanwedPlayerFacade)
    d.Level()->SpanwedPlayerFacade->StatsSystem->Stats().SetStatValue(game::CharacterStatType::CurrentHp, 60);
  // An aiming player takes the lost window's revive once a level (after its advertisement), as the
  // whole-game test does; the second loss ends the cycle with a restart.
  int revives = 0;
  const int frames = d.FightReviving(aim, kMaxFrames, aim ? 1 : 0, kMaxFrames, revives);
  if (frames < 0) return out.Failed("the revive did not bring the level back");
  out.revived = revives > 0;
  const bool won = d.State() == game::GameState::WonLevel;
  out.seconds = static_cast<float>(frames) * kDt;
  if (!won && d.State() != game::GameState::LoseLevel) return out.Failed("neither won nor lost in time");
  d.LiftFinger();
  // The window's button: the reward claimed once, or the restart.
  const char* button = won ? kClaim : kRestart;
  if (!d.StepUntil([&] { return d.Shown(button) != nullptr; }, kMaxFrames))
    return out.Failed("the won or lost window did not show");
  d.Step(30);  // its tweens
  d.Tap(button);
  if (d.StepUntil([&] { return game.AtMenu(); }, kMaxFrames)) out.end = won ? "won" : "lost";
  return out;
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
    if (!game.driver().StepUntil([&] { return game.AtMenu(); }, kMaxFrames)) {
      std::fprintf(stderr, "soak: the game never reached its main menu\n");
      failed = 1;
    }
    for (int c = 1; !failed && c <= cycles; ++c) {
      const Outcome outcome = Cycle(game, c % 4 != 0);
      if (!outcome.end) {
        std::fprintf(stderr, "soak: cycle %d (Level_%d) did not come back to the menu: %s\n", c,
                     outcome.level, outcome.why);
        failed = 1;
        break;
      }
      std::printf("cycle %d resident_MB %.1f Level_%d %s after %.0f s%s\n", c, ResidentMegabytes(),
                  outcome.level, outcome.end, outcome.seconds, outcome.revived ? ", revived once" : "");
      std::fflush(stdout);
    }
  }
  std::filesystem::remove_all(data);
  return failed;
}
