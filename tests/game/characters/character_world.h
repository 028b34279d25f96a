#pragma once
// Characters built the way the factories build them, on the real root scene booted headless and the real
// first level: the template instantiated in the level, the setters, the build under the root scope. The
// wave service is a stand-in that counts the deaths it hears of. Steps the real loop at 50 fps. Free of the
// test framework, so the benchmarks build their characters the same way.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/builder.h"
#include "engine/di/lifetime_scope.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/task.h"
#include "engine/graph/task_registry.h"
#include "engine/io/scene_loader.h"
#include "engine/platform/cursor.h"
#include "game/boot.h"
#include "game/characters/builders/enemy_builder.h"
#include "game/characters/builders/player_character_builder.h"
#include "game/characters/character_model.h"
#include "game/characters/enemy_facade.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/characters/stats/i_enemies_wave_feature.h"
#include "game/composition/game_behavior.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/flow/enemy_spawner.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"
#include "game/services/cursor_feature.h"
#include "game/services/sdk_feature.h"
#include "game/ui/hud/hud_window_view_model.h"

namespace test {

// A graph task that runs until the graph stops it, noting that its stop step met the character's systems.
class HoldAction final : public engine::graph::ActionTask<game::CharacterFacade> {
 protected:
  void OnExecute() override { ++executes; }
  void OnStop() override {
    ++stops;
    // A stop step that came after the scope was disposed would read freed memory here.
    sawSystems = agent().StatsSystem && agent().StatsSystem->Stats().Stats.size() > 0;
  }

 public:
  static inline int executes = 0, stops = 0;
  static inline bool sawSystems = false;
};

// A desktop, so the cursor requests reach the engine's cursor.
class DesktopSdk final : public game::SdkFeature {
 public:
  bool IsMobile() const override { return false; }
};

// Counts the enemy deaths that ask for the next wave.
class CountingWaves final : public game::IEnemiesWaveFeature {
 public:
  void SetNextWave() override { ++calls; }
  int calls = 0;
};

// Under the root scope: what the characters need that the root does not register yet.
class CharacterTestScope final : public engine::di::LifetimeScope {
 public:
  CharacterTestScope() { autoRun = false; }
  CountingWaves waves;
  DesktopSdk desktop;
  bool desktopDevice = false;  // the characters' platform facade says desktop, not mobile

 protected:
  void Configure(engine::di::Builder& b) override {
    b.RegisterInstance(waves).As<game::IEnemiesWaveFeature>();
    // Only the cursor takes the desktop: its lock requests then reach the engine's cursor.
    b.Register<game::CursorFeature>(engine::di::Lifetime::Singleton)
        .WithParameter<game::SdkFeature&>(desktop);
    if (desktopDevice) b.RegisterInstance(desktop).As<game::SdkFeature>();
  }
};

// A fresh, empty data folder as XDG_DATA_HOME while it lives, so nothing reaches the real save.
class TempDataHome {
 public:
  TempDataHome() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "hc-characters-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
    if (const char* old = getenv("XDG_DATA_HOME")) old_ = old;
    setenv("XDG_DATA_HOME", root_.c_str(), 1);
    std::filesystem::create_directories(root_ / "hardcover");
  }
  ~TempDataHome() {
    if (old_)
      setenv("XDG_DATA_HOME", old_->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempDataHome(const TempDataHome&) = delete;
  TempDataHome& operator=(const TempDataHome&) = delete;

 private:
  std::filesystem::path root_;
  std::optional<std::string> old_;
};

class CharacterWorld {
 public:
  static constexpr float kDt = 0.02f;
  bool enemyAi = false;

  explicit CharacterWorld(bool desktopDevice = false) {
    engine::log::SetConsoleEnabled(false);
    game::PrepareEngine(loop, HC_ASSETS_DIR);
    loop.context().Service<engine::graph::TaskRegistry>().Register<HoldAction>("HoldAction");
    HoldAction::executes = HoldAction::stops = 0;
    HoldAction::sawSystems = false;
    root = &game::BootRoot(loop);
    // The flow stays out of it: this world loads the level and builds the characters itself.
    root->container().Resolve<game::GameBehavior>().BehaviourTreeOwner->StopGraph();
    bool loaded = false;
    levels().SpawnLevel(0, [&] { loaded = true; });
    for (int i = 0; i < 600 && !loaded; ++i) Step();
    if (!loaded) throw std::runtime_error("Level_1 did not load");
    level = levels().Level();
    engine::Object& holder = root->object().scene().CreateObject("CharacterTestScope");
    scope = &holder.AddComponent<CharacterTestScope>();
    scope->parent = root;
    scope->desktopDevice = desktopDevice;
    scope->Build();
  }
  ~CharacterWorld() { engine::log::SetConsoleEnabled(true); }

  template <class T>
  T& Resolve() {
    return scope->container().Resolve<T>();
  }
  game::LevelsFactory& levels() { return root->container().Resolve<game::LevelsFactory>(); }
  game::HudWindowViewModel& hud() { return root->container().Resolve<game::HudWindowViewModel>(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop.Step(kDt);
  }

  // What PlayerFactory::Create does, but the graph: it is left to the test. `mobile` unset leaves the
  // builder's default.
  game::PlayerCharacterFacade& SpawnPlayer(std::optional<bool> mobile = true) {
    engine::Object& made = Instantiate("templates/characters/Player.json");
    auto& builder = *made.GetComponent<game::PlayerCharacterBuilder>();
    builder.parent = scope;
    builder.SetCharacterHpBarModel(hud().CharacterHpBarViewModel);
    if (mobile) builder.SetIsMobileInput(*mobile);
    const engine::Transform& at = level->PlayerSpawner->transform();
    builder.SetPosRotParent(at.position(), at.rotation(), level->AllCharactersContainer.Get());
    builder.SetCoverPoints(level->PlayerSpawner->CoverPoints);
    builder.Build();
    auto& facade = *made.GetComponent<game::PlayerCharacterFacade>();
    level->SpanwedPlayerFacade = &facade;
    return facade;
  }

  // What EnemyFactory::Create does for a spawner of the level; the enemy's graph is stopped again at
  // once unless `enemyAi` is set.
  game::EnemyFacade& SpawnEnemy(const game::EnemySpawner& spawner, const std::string& kind = "") {
    const std::string name = kind.empty() ? std::string(game::EnumName(spawner.EnemyType)) : kind;
    engine::Object& made = Instantiate("templates/characters/" + name + ".json");
    auto& builder = *made.GetComponent<game::EnemyBuilder>();
    builder.parent = scope;
    builder.SetStartWeaponName(spawner.StartWeapon);
    const engine::Transform& at = spawner.transform();
    builder.SetPosRotParent(at.position(), at.rotation(), level->AllCharactersContainer.Get());
    builder.SetCoverPoints(spawner.CoverPoints);
    builder.Build();
    auto& facade = *made.GetComponent<game::EnemyFacade>();
    // The tests drive the enemy's systems themselves: its AI stays out of it unless asked for.
    if (!enemyAi) facade.Model->BehaviourTreeOwner()->StopGraph();
    level->SpawnedEnemies.emplace_back(&facade);
    return facade;
  }

  // The character's graph replaced by one task that holds until the graph stops, and started.
  static void RunHoldGraph(game::CharacterFacade& character) {
    engine::graph::GraphOwner& owner = *character.Model->BehaviourTreeOwner();
    owner.Load(nlohmann::json::parse(R"({"root": {"type": "Action", "task": "HoldAction"}})"), "hold.json");
    owner.StartGraph();
  }

  // The engine cursor's lock requests so far.
  size_t CursorLocks() {
    size_t n = 0;
    auto& backend = static_cast<engine::platform::NullCursorBackend&>(
        loop.context().Service<engine::platform::Cursor>().backend());
    for (engine::platform::CursorLockMode m : backend.applied())
      n += m == engine::platform::CursorLockMode::Locked;
    return n;
  }

  // The level's spawner of wave `wave`, number `index`.
  const game::EnemySpawner& Spawner(int wave, int index) const {
    return *level->EnemiesWavies.at(wave).EnemiesSpawners.at(index);
  }

  engine::Object& Instantiate(const std::string& path) {
    return *loop.context().Service<engine::io::SceneLoader>().Instantiate(path, level->object().scene()).root;
  }

  TempDataHome dir;
  engine::Loop loop;
  game::GameLifetimeScope* root = nullptr;
  game::Level* level = nullptr;
  CharacterTestScope* scope = nullptr;
};

}  // namespace test
