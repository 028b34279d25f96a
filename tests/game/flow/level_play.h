#pragma once
// The game on the first level's ground with waves of a test's own: the real root scene and scope, the real
// player and enemy templates, the real factories, booted headless up to the level's menu. Enemies are
// killed the way the developer cheat kills the player, with one hit straight into their stats.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/camera/third_person_body.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/graph/graph_owner.h"
#include "game/boot.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/enemy_facade.h"
#include "game/characters/input/i_player_input.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/composition/game_state_feature.h"
#include "game/data/configs/all_enemies_config.h"
#include "game/flow/enemy_spawner.h"
#include "game/flow/level.h"
#include "game/flow/levels_factory.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_facade.h"
#include "tests/engine/save/save_dir.h"
#include "tests/game/flow/level_with_waves.h"

namespace test {

struct LevelPlay : ::testing::Test {
  static constexpr float kDt = 1.0f / 30;
  test::SaveDir dir;
  std::filesystem::path scenes = dir.root() / "scenes";
  engine::log::Capture log;
  std::unique_ptr<engine::Loop> loop;
  game::GameLifetimeScope* root = nullptr;

  // Boots the game on the authored scenes, up to the first level's menu.
  void Boot() { BootOn({}); }
  // The same on the root scene and a first level with `waves`; `beforeMenu` runs on the booted root scope
  // before the level loads.
  void Boot(const std::vector<WaveSpec>& waves, const std::function<void()>& beforeMenu = {}) {
    std::filesystem::create_directories(scenes);
    std::filesystem::copy_file(HC_ASSETS_DIR "/scenes/_Root.json", scenes / "_Root.json");
    std::ofstream(scenes / "Level_1.json") << LevelWithWaves(waves).dump(1);
    BootOn(beforeMenu, true);
  }
  // Play pressed; the frame in which the level starts.
  void Start() {
    states().SwitchGameState(game::GameState::StartLevel);
    loop->Step(kDt);
  }
  void BootOn(const std::function<void()>& beforeMenu, bool ownScenes = false) {
    engine::log::SetConsoleEnabled(false);
    loop = std::make_unique<engine::Loop>();
    loop->context().random.Seed(20);  // the same bursts and spreads every run
    game::PrepareEngine(*loop, HC_ASSETS_DIR);
    if (ownScenes) loop->scenes().SetBuildList({"_Root", "Level_1"}, scenes.string());
    root = &game::BootRoot(*loop);
    if (beforeMenu) beforeMenu();
    for (int i = 0; i < 600 && State() != game::GameState::PreStartLevel; ++i) loop->Step(kDt);
    loop->Step(kDt);
    engine::log::SetConsoleEnabled(true);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) loop->Step(kDt);
  }

  game::GameStateFeature& states() { return root->container().Resolve<game::GameStateFeature>(); }
  game::GameState State() {
    return states().GetGameStateVariable(game::GlobalBackboardType::CurrentGameState);
  }
  game::Level& Level() { return *root->container().Resolve<game::LevelsFactory>().Level(); }
  game::PlayerCharacterFacade& Player() { return *Level().SpanwedPlayerFacade.Get(); }
  game::CharacterStateType PlayerState() { return Player().StateSystem->CurrentStateType(); }
  std::vector<game::EnemyFacade*> Enemies() {
    std::vector<game::EnemyFacade*> out;
    for (const auto& e : Level().SpawnedEnemies) out.push_back(e.Get());
    return out;
  }
  void Kill(game::EnemyFacade& enemy) {
    auto hit = std::make_shared<game::DamageData>();
    hit->Damage = 99999;
    enemy.StatsSystem->TakeDamage(hit);
  }
  game::IWeapon& PlayerWeapon() { return *Player().WeaponsSystem->SelectedSpawnedWeaponFacade()->Weapon; }
  float Ammo() { return PlayerWeapon().Stats().GetStatValue(game::WeaponStatType::CurrentAmmo); }
};

}  // namespace test
