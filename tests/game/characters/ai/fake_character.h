/*
 * Gives the graph tasks a character whose behaviour can be read back as text. A test steps the
 * loop, the facade's pointers lead to the fakes, and a call on a fake appends a line to the one
 * shared journal, bumps a counter, changes a plain value or does nothing. Ammunition lives in the
 * weapon's stats: the weapons system takes shots off it and the weapon refills it. The template at
 * the end wires the parts together but neither loads nor starts a graph; that is left to the code
 * using it, once the facade is filled.
 */
#pragma once
// A character for the AI graphs without a body: its facade on an object with a graph owner, the real
// state system, and stand-ins for the systems the tasks drive, each writing what it is asked into a
// journal, "<frame> <what>". The camera and animation systems are the real ones, over nothing.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/camera/virtual_camera.h"
#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/di/builder.h"
#include "engine/di/lifetime_scope.h"
#include "engine/di/scope.h"
#include "engine/graph/graph_owner.h"
#include "game/characters/anim/character_anim_system.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/enemy_facade.h"
#include "game/characters/input/i_player_input.h"
#include "game/characters/movement/i_character_movement_system.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/player_character_model.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/data/configs/all_enemies_config.h"
#include "game/data/configs/camera_config.h"
#include "game/flow/cover_point.h"
#include "game/flow/levels_factory.h"
#include "game/services/camera_feature.h"
#include "game/services/sdk_feature.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_facade.h"

namespace test {

using Journal = std::vector<std::string>;

struct AiJournal {
  Journal lines;
  // The frame number is read when the line is written, so something a test triggers between two
  // steps carries the number of the last frame run: a graph stopped after the first step writes "1
  // stop running".
  void Add(const std::string& what) {
    lines.push_back(fmt::format("{} {}", engine::Frame().time.frameCount, what));
  }
};

// Holds its magazine as two stats that start out equal, so a new weapon is full. The fire rate is
// always ready, which leaves ammunition as the one thing that can refuse a shot.
class FakeWeapon final : public game::IWeapon {
 public:
  FakeWeapon(AiJournal& j, float maxAmmo) : j_(j) {
    stats_.Stats = {{game::WeaponStatType::MaxAmmo, maxAmmo}, {game::WeaponStatType::CurrentAmmo, maxAmmo}};
  }
  void Init() override {}
  game::WeaponStats& Stats() override { return stats_; }
  void SetStats(game::WeaponStats stats) override { stats_ = std::move(stats); }
  int UpgradeLevel() const override { return 0; }
  void SetUpgradeLevel(int) override {}
  const std::shared_ptr<game::DamageData>& DamageData() const override { return damage_; }
  void SetDamageData(std::shared_ptr<game::DamageData> d) override { damage_ = std::move(d); }
  bool IsFireRateReadyToAttack() const override { return true; }
  void SetIsFireRateReadyToAttack(bool) override {}
  game::WeaponConfig* WeaponConfig() const override { return nullptr; }
  void SetWeaponConfig(game::WeaponConfig*) override {}
  // Stays silent and uses no ammunition; the shot is counted and journaled by the weapons system's
  // own Attack below.
  void Attack(glm::vec3, engine::Object*, bool) override {}
  void OverrideStats(const game::WeaponStats&) override {}
  bool CheckCanAttack() override { return CheckHaveAmmo(); }
  bool CheckHaveAmmo() override { return ammo() > 0; }
  bool CanShootRaycastCheck(glm::vec3) override { return true; }
  void ReloadSound() override { j_.Add("reload sound"); }
  // Only refills. It does not raise the reload event, so a test that plays the animation's part
  // calls this first and then invokes reloadDone on the weapons system.
  void Reload() override {
    stats_.SetStatValue(game::WeaponStatType::CurrentAmmo,
                        stats_.GetStatValue(game::WeaponStatType::MaxAmmo));
    j_.Add("refill");
  }
  void UpdateFireRate() override {}

  // Rounds to the nearest whole number, halves to even under the default rounding mode: 2.5 counts
  // as 2 and 0.5 as 0, which already makes the weapon dry.
  int ammo() const {
    return static_cast<int>(std::nearbyint(stats_.GetStatValue(game::WeaponStatType::CurrentAmmo)));
  }
  void SetAmmo(float value) { stats_.SetStatValue(game::WeaponStatType::CurrentAmmo, value); }

 private:
  AiJournal& j_;
  game::WeaponStats stats_;
  std::shared_ptr<game::DamageData> damage_ = std::make_shared<game::DamageData>();
};

// Fires whenever the weapon holds ammunition (a target is always in sight).
class FakeWeapons final : public game::ICharacterWeaponsSystem {
 public:
  FakeWeapons(AiJournal& j, game::WeaponFacade& facade, FakeWeapon& weapon)
      : j_(j), facade_(&facade), weapon_(weapon) {}
  void Init() override {}
  game::WeaponFacade* SelectedSpawnedWeaponFacade() const override { return facade_; }
  void SetSelectedSpawnedWeaponFacade(game::WeaponFacade* f) override { facade_ = f; }
  glm::vec3 AttackTargetPos() const override { return {}; }
  void SetAttackTargetPos(glm::vec3) override {}
  engine::rx::Event<>& ReloadDone() override { return reloadDone; }
  void SelectWeapon() override {}
  void SpawnSelectedWeapon() override {}
  // Takes one round off without looking whether there is one, so the caller has to ask
  // CheckCanAttack first. A full magazine of 3 goes 2, 1, 0, and then the check refuses.
  void Attack() override {
    weapon_.SetAmmo(static_cast<float>(weapon_.ammo() - 1));
    j_.Add("shot");
  }
  void GoToAim(bool isAim) override { j_.Add(isAim ? "aim raised" : "aim lowered"); }
  // Counted instead of journaled: aiming repeats every frame, and a line for each call would bury
  // the frames that tests expect to be empty.
  void SetAimTarget() override { ++aimTargets; }
  bool CheckCanAttack() override {
    ++attackChecks;
    return weapon_.CheckCanAttack();
  }
  bool CheckHaveAmmo() override { return weapon_.CheckHaveAmmo(); }

  // Nothing in this class invokes it; the test does, and can also read its subscriber count to see
  // whether a reload is listening.
  engine::rx::Event<> reloadDone;
  int aimTargets = 0;
  int attackChecks = 0;

 private:
  AiJournal& j_;
  game::WeaponFacade* facade_;
  FakeWeapon& weapon_;
};

// Arrives `arriveAfter` arrival checks after each run begins.
class FakeMovement final : public game::ICharacterMovementSystem {
 public:
  explicit FakeMovement(AiJournal& j) : j_(j) {}
  void Init() override {}
  // Starting the count afresh makes a second run take as many checks as the first; without it the
  // run would arrive at once.
  void RunToCurrentCoverPoint() override {
    checks_ = 0;
    j_.Add("run");
  }
  // Counts first and compares after, so 1 arrives on the first check and 100 on the hundredth.
  // Once true it stays true until the next run, unless arriveAfter is raised.
  bool CheckIfNavMeshStopped() override { return ++checks_ >= arriveAfter; }
  void StopRunning() override { j_.Add("stop running"); }
  int arriveAfter = 1;

 private:
  AiJournal& j_;
  int checks_ = 0;
};

// Keeps its place on the route as an index alone. Setting a cover point directly is ignored, so
// the current point can only change through the id or SetNextPoint.
class FakeCover final : public game::ICharacterCoverSystem {
 public:
  FakeCover(AiJournal& j, std::vector<engine::Ref<game::CoverPoint>> route)
      : j_(j), route_(std::move(route)) {}
  void Init() override {}
  engine::Ref<game::CoverPoint> CurrentCoverPoint() const override {
    // The checked access throws on an empty route or an id outside it, instead of handing back a
    // bad reference.
    return route_.at(static_cast<size_t>(id_));
  }
  void SetCurrentCoverPoint(engine::Ref<game::CoverPoint>) override {}
  int CurrentPointId() const override { return id_; }
  void SetCurrentPointId(int id) override { id_ = id; }
  void GoToCover() override { j_.Add("cover"); }
  void GoToAim(bool isAim) override { j_.Add(isAim ? "step out" : "step in"); }
  // With two points, id 0 gives 1 >= 2, false, and id 1 gives 2 >= 2, true. An empty route also
  // counts as being at its last point.
  bool IsLastPoint() const override { return id_ + 1 >= static_cast<int>(route_.size()); }
  // Does not stop at the end of the route; callers ask IsLastPoint beforehand.
  void SetNextPoint() override {
    ++id_;
    j_.Add("next point");
  }

 private:
  AiJournal& j_;
  std::vector<engine::Ref<game::CoverPoint>> route_;
  int id_ = 0;
};

// Damage has no effect here. A character dies or revives only when the killed flag is set, so
// tests decide the moment themselves.
class FakeStats final : public game::ICharacterStatsSystem {
 public:
  void Init() override {}
  void TakeDamage(const std::shared_ptr<game::DamageData>&) override {}
  game::CharacterStats& Stats() override { return stats_; }
  void SetStats(game::CharacterStats stats) override { stats_ = std::move(stats); }
  bool IsKilled() const override { return killed; }
  void SetIsKilled(bool k) override { killed = k; }
  void Revive() override { killed = false; }
  bool killed = false;

 private:
  game::CharacterStats stats_;
};

// The events fire only when a test invokes them. The lock is merely remembered: it holds back
// neither the events nor the attacking flag.
class FakeInput final : public game::IPlayerInput {
 public:
  game::Player_Input* InputActions() override { return nullptr; }
  void SetInputActions(std::unique_ptr<game::Player_Input>) override {}
  engine::rx::Event<>& AimPressDownEvent() override { return down_; }
  engine::rx::Event<>& AimPressUpEvent() override { return up_; }
  engine::rx::Event<>& FirePressEvent() override { return fire_; }
  glm::vec2 LookInputValue() override { return {}; }
  void LockInputs() override { locked_ = true; }
  void UnlockInputs() override { locked_ = false; }
  bool IsInputLocked() const override { return locked_; }
  void SetIsInputLocked(bool locked) override { locked_ = locked; }
  bool IsAttacking() const override { return attacking_; }
  void SetIsAttacking(bool attacking) override { attacking_ = attacking; }

 private:
  engine::rx::Event<> down_, up_, fire_;
  bool locked_ = false, attacking_ = false;
};

// The parts of one fake character and the object that carries its facade and graph owner.
template <class Facade>
struct FakeCharacter {
  // The magazine of 3 is what the tests' shot counts rest on. The facade is given the addresses of
  // this struct's own members, so the struct must stay where it was built and outlive every step
  // in which the graph runs.
  FakeCharacter(AiJournal& j, const char* name, std::vector<engine::Ref<game::CoverPoint>> route)
      : object(engine::CreateObject(name)),
        weapon(j, 3),
        movement(j),
        cover(j, std::move(route)),
        model(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {},
              {}) {
    weaponFacade = &engine::CreateObject(std::string(name) + " Weapon").AddComponent<game::WeaponFacade>();
    weaponFacade->Weapon = &weapon;
    // Comes after the weapon facade because the constructor takes it by reference.
    weapons = std::make_unique<FakeWeapons>(j, *weaponFacade, weapon);
    facade = &object.AddComponent<Facade>();
    owner = &object.AddComponent<engine::graph::GraphOwner>();
    facade->Model = &model;
    facade->StateSystem = &state;
    facade->MovementSystem = &movement;
    facade->CoverSystem = &cover;
    facade->WeaponsSystem = weapons.get();
    facade->StatsSystem = &stats;
    // The animation system is made by a small container of its own, which is handed this
    // character's model as an existing instance.
    engine::di::Builder b;
    b.RegisterInstance(model);
    b.Register<game::CharacterAnimSystem>(engine::di::Lifetime::Scoped);
    animScope = std::make_unique<engine::di::Scope>(std::move(b), nullptr, name);
    animScope->Build();
    // The scope owns the resolved system and the facade only borrows it, so animScope has to be
    // kept as long as the facade is in use.
    facade->CharacterAnimSystem = &animScope->Resolve<game::CharacterAnimSystem>();
  }

  // Only a reference: the object and its components are not destroyed with this struct.
  engine::Object& object;
  FakeWeapon weapon;
  game::WeaponFacade* weaponFacade = nullptr;
  std::unique_ptr<FakeWeapons> weapons;
  FakeMovement movement;
  FakeCover cover;
  FakeStats stats;
  game::CharacterStateSystem state;
  game::CharacterModel model;
  // Declared after the model so that it is destroyed before it; the system inside was built over
  // that model.
  std::unique_ptr<engine::di::Scope> animScope;
  Facade* facade = nullptr;
  engine::graph::GraphOwner* owner = nullptr;
};

}  // namespace test
