// One busy frame of play, headless: the player stepped out of cover and firing at one of six enemies who
// take cover, step out and fire their bursts back (graphs, agents, physics, weapons, animators, rig,
// cameras, the HUD and the overhead views), against a frame of the same level and interface with nobody
// in it. Nobody dies: every health is made too large to run out. Each frame's time is taken apart by the
// frame's phases; the counters give the median frame and each phase's share of the median frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/hooks.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer.h"
#include "game/boot.h"
#include "game/characters/enemy_facade.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/composition/game_state_feature.h"
#include "game/data/configs/camera_config.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"
#include "tests/game/flow/level_with_waves.h"
#include "tests/game/playthrough/touch_hand.h"

namespace {

constexpr float kDt = 1.0f / 60;
using Clock = std::chrono::steady_clock;

// Where a frame's time goes: each bucket ends at its phase's last hook, so it holds the work done since
// the bucket before (components' Update lands in "update+navigation", routines, LateUpdate and the
// animators in "late+animation", the delayed destroys in "render").
constexpr std::array<std::pair<engine::Phase, const char*>, 10> kPhases = {{
    {engine::Phase::Input, "input"},
    {engine::Phase::Physics, "fixed+physics"},
    {engine::Phase::Tick, "tick"},
    {engine::Phase::Navigation, "update+navigation"},
    {engine::Phase::Graphs, "graphs"},
    {engine::Phase::Animation, "late+animation"},
    {engine::Phase::Rig, "rig"},
    {engine::Phase::Camera, "camera"},
    {engine::Phase::Tweens, "tweens"},
    {engine::Phase::Render, "render"},
}};

struct Frame {
  double total = 0;
  std::array<double, kPhases.size() + 1> phases{};  // the last: end-of-frame routines and compaction
};

class Fight {
 public:
  explicit Fight(bool characters) {
    data_ = std::filesystem::temp_directory_path() / ("hc-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data_ / "scenes");
    if (const char* old = ::getenv("XDG_DATA_HOME")) oldDataHome_ = old;
    ::setenv("XDG_DATA_HOME", data_.c_str(), 1);
    std::filesystem::copy_file(HC_ASSETS_DIR "/scenes/_Root.json", data_ / "scenes/_Root.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::vector<test::WaveSpec> waves;
    if (characters)
      waves = {{false,
                {"Gangster_1@Enemy_1_1", "Gangster_2@Enemy_1_2", "Gangster_3@Enemy_2_1", "Police_1@Enemy_2_2",
                 "Swat_1@Enemy_1_1", "Gangster_1@Enemy_2_2"}}};
    std::ofstream(data_ / "scenes/Level_1.json") << test::LevelWithWaves(waves).dump();
    engine::log::SetConsoleEnabled(false);
    loop_.context().random.Seed(7);
    game::PrepareEngine(loop_, HC_ASSETS_DIR);
    loop_.scenes().SetBuildList({"_Root", "Level_1"}, (data_ / "scenes").string());
    root_ = &game::BootRoot(loop_);
    auto& states = root_->container().Resolve<game::GameStateFeature>();
    for (int i = 0; i < 600 && State() != game::GameState::PreStartLevel; ++i) loop_.Step(kDt);
    loop_.Step(kDt);
    states.SwitchGameState(game::GameState::StartLevel);
    loop_.Step(kDt);
    level_ = root_->container().Resolve<game::LevelsFactory>().Level();
    if (characters) {
      Immortal(*level_->SpanwedPlayerFacade);
      for (const auto& enemy : level_->SpawnedEnemies) Immortal(*enemy);
    }
    hand_ = std::make_unique<test::TouchHand>(script_, root_->container(), kDt);
    // Into the fight: cover taken, the player stepped out on its target, enemies cycling their bursts.
    for (int i = 0; i < 600; ++i) Step();
    AddTimers();
  }
  ~Fight() {
    // The benchmarks after this one save where they would have without it.
    if (oldDataHome_)
      ::setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }

  Frame Step() {
    hand_->Play(*level_, true);
    frame_ = Frame{};
    start_ = last_ = Clock::now();
    loop_.Step(kDt);
    const Clock::time_point end = Clock::now();
    frame_.phases.back() = Seconds(last_, end);
    frame_.total = Seconds(start_, end);
    return frame_;
  }
  // How many characters are stepped out of cover, aiming or shooting, this frame.
  int SteppedOut() const {
    int out = 0;
    auto aiming = [](const game::CharacterFacade* c) {
      return c && c->StateSystem->CurrentStateType() == game::CharacterStateType::Aim;
    };
    out += aiming(level_->SpanwedPlayerFacade.Get());
    for (const auto& enemy : level_->SpawnedEnemies) out += aiming(enemy.Get());
    return out;
  }
  bool fighting() const {
    const auto* player = level_->SpanwedPlayerFacade.Get();
    return player && !player->StatsSystem->IsKilled();
  }

 private:
  static double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
  }
  static void Immortal(game::CharacterFacade& character) {
    character.StatsSystem->Stats().SetStatValue(game::CharacterStatType::CurrentHp, 1e9f);
  }
  game::GameState State() {
    return root_->container().Resolve<game::GameStateFeature>().GetGameStateVariable(
        game::GlobalBackboardType::CurrentGameState);
  }
  void AddTimers() {
    for (size_t i = 0; i < kPhases.size(); ++i)
      loop_.hooks().Add(kPhases[i].first, [this, i] {
        const Clock::time_point now = Clock::now();
        frame_.phases[i] += Seconds(last_, now);
        last_ = now;
      });
  }

  std::filesystem::path data_;
  std::optional<std::string> oldDataHome_;
  engine::Loop loop_;
  engine::input::ScriptedPointer script_{engine::Frame().Service<engine::input::InputSystem>()};
  game::GameLifetimeScope* root_ = nullptr;
  game::Level* level_ = nullptr;
  std::unique_ptr<test::TouchHand> hand_;
  Frame frame_;
  Clock::time_point start_, last_;
};

void Report(benchmark::State& state, std::vector<Frame>& frames) {
  if (frames.empty()) return;
  std::sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) { return a.total < b.total; });
  state.counters["median_us"] = frames[frames.size() / 2].total * 1e6;
  state.counters["p90_us"] = frames[frames.size() * 9 / 10].total * 1e6;
  // The shares over the middle half of the frames, so a rare reload or spawn does not skew them.
  Frame sum;
  for (size_t i = frames.size() / 4; i < frames.size() * 3 / 4; ++i) {
    sum.total += frames[i].total;
    for (size_t p = 0; p < sum.phases.size(); ++p) sum.phases[p] += frames[i].phases[p];
  }
  for (size_t p = 0; p < kPhases.size(); ++p)
    state.counters[std::string("%") + kPhases[p].second] = 100 * sum.phases[p] / sum.total;
  state.counters["%end_of_frame"] = 100 * sum.phases.back() / sum.total;
}

void RunFrames(benchmark::State& state, bool characters) {
  Fight fight(characters);
  std::vector<Frame> frames;
  frames.reserve(100000);
  double steppedOut = 0;
  for (auto _ : state) {
    frames.push_back(fight.Step());
    steppedOut += fight.SteppedOut();
    if (characters && !fight.fighting()) state.SkipWithError("the player died");
  }
  Report(state, frames);
  // The fight is on: on average this many of the seven are out of cover at a time.
  if (!frames.empty()) state.counters["stepped_out"] = steppedOut / static_cast<double>(frames.size());
}

void BM_BusyFrame_PlayerAndSixEnemiesFighting(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_BusyFrame_PlayerAndSixEnemiesFighting)->Unit(benchmark::kMicrosecond)->MinTime(1);

void BM_BusyFrame_TheSameLevelEmpty(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_BusyFrame_TheSameLevelEmpty)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace
