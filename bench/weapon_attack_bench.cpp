// One shot of a weapon in the first authored level with 12 characters standing in it (the player and
// eleven enemies, each a figure of eleven body-part colliders on kinematic bodies): the spread ray, the
// hit record, the damage handed to the struck body part, and the flash, bullet and sound it spawns
// (nothing is pooled). Beside it, in the same run, two of its parts bare: the ray alone, and one
// instantiation of the flash's template.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/io/scene_loader.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "game/characters/i_damagable.h"
#include "game/data/configs/weapon_config.h"
#include "tests/game/weapons/weapon_world.h"

namespace {

// Between shots, outside the timing, the game runs a frame of a tenth of a second: a rifle's rate of
// fire, so flashes and bullets live and fly as they would (about twenty at a time).
constexpr float kFrameBetweenShots = 0.1f;

// A body part's share of a hit, as the characters' damage code does it: scale and pass on.
struct BodyPart : engine::Component, game::IDamagable {
  float factor = 1;
  float taken = 0;
  void TakeDamage(const std::shared_ptr<game::DamageData>& d) override {
    d->Damage *= factor;
    taken += d->Damage;
  }
};

struct Arena {
  test::WeaponWorld world;
  game::WeaponFacade* weapon = nullptr;
  glm::vec3 aim{0.0f};

  Arena() {
    world.UseAuthoredLevel("Level_1");
    const int player = world.loop.context().layers.NameToLayer("Player");
    const int enemy = world.loop.context().layers.NameToLayer("Enemy");
    // The player at its first cover, the enemies spread over the far half as their covers lie.
    Figure({-1.2f, 0, 3}, player);
    for (int i = 0; i < 11; ++i)
      Figure({-3.75f + 2.5f * static_cast<float>(i % 4), 0, 12.0f + 4.0f * static_cast<float>(i / 4)}, enemy);
    weapon = &world.Hold(game::WeaponName::M4A4);
    weapon->object().transform().SetLocalPosition({-1.0f, 1.45f, 3.3f});
    aim = {-1.25f, 1.3f, 16.0f};  // the chest of an enemy in the second row
    world.Step();
  }

  // A standing figure: torso, hips, head, two arms and two legs of two parts each.
  void Figure(glm::vec3 at, int layer) {
    engine::Object& root = world.level->CreateObject("Character");
    root.transform().SetPosition(at);
    auto part = [&](const char* name, glm::vec3 local, float radius, float height) {
      engine::Object& o = engine::CreateObject(name, &root.transform());
      o.transform().SetLocalPosition(local);
      o.SetLayer(layer);
      if (height > 0)
        o.AddComponent<engine::physics::CapsuleCollider>().SetShape(radius, height);
      else
        o.AddComponent<engine::physics::SphereCollider>().SetRadius(radius);
      o.AddComponent<engine::physics::RigidBody>().SetKinematic(true);
      o.AddComponent<BodyPart>();
    };
    part("Spine2", {0, 1.3f, 0}, 0.18f, 0.5f);
    part("Spine1", {0, 0.95f, 0}, 0.16f, 0.4f);
    part("Head", {0, 1.72f, 0}, 0.12f, 0);
    for (float side : {-1.0f, 1.0f}) {
      part("Upperarm", {side * 0.3f, 1.35f, 0}, 0.06f, 0.32f);
      part("Lowerarm", {side * 0.32f, 1.05f, 0}, 0.05f, 0.3f);
      part("Thigh", {side * 0.11f, 0.6f, 0}, 0.08f, 0.45f);
      part("Calf", {side * 0.11f, 0.22f, 0}, 0.06f, 0.42f);
    }
  }
};

// Times `shot` alone; the frame between shots and what precedes a shot in it run untimed.
template <class Shot, class Before>
void TimeEachShot(Arena& arena, benchmark::State& state, Shot shot, Before before) {
  for (auto _ : state) {
    before();
    const auto start = std::chrono::steady_clock::now();
    shot();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    arena.world.loop.Step(kFrameBetweenShots);
  }
}

void BM_WeaponAttack(benchmark::State& state) {
  Arena arena;
  game::IWeapon& weapon = *arena.weapon->Weapon;
  engine::Object& owner = arena.weapon->object();
  TimeEachShot(
      arena, state, [&] { weapon.Attack(arena.aim, &owner, false); },
      // As the player's weapons system does before it fires: the line-of-fire test, the frame's first ray.
      [&] {
        weapon.Reload();
        benchmark::DoNotOptimize(weapon.CanShootRaycastCheck(arena.aim));
      });
}
BENCHMARK(BM_WeaponAttack)->UseManualTime();

void BM_WeaponRaycastBare(benchmark::State& state) {
  Arena arena;
  engine::physics::World& physics = arena.world.loop.context().Service<engine::physics::World>();
  const glm::vec3 from = arena.weapon->Model->ShootPoint->position();
  const glm::vec3 dir = glm::normalize(arena.aim - from);
  const uint32_t mask = arena.world.configs.layers->ShootLayer;
  TimeEachShot(
      arena, state,
      [&] { benchmark::DoNotOptimize(physics.Raycast(from, dir, engine::physics::World::kUnlimited, mask)); },
      [&] {
        benchmark::DoNotOptimize(physics.Raycast(from, dir, engine::physics::World::kUnlimited, mask));
      });
}
BENCHMARK(BM_WeaponRaycastBare)->UseManualTime();

void BM_FlashTemplateInstantiationBare(benchmark::State& state) {
  Arena arena;
  const std::string& flash = arena.weapon->Config->MuzzleEffect;
  engine::io::SceneLoader& loader = arena.world.loop.context().Service<engine::io::SceneLoader>();
  TimeEachShot(
      arena, state, [&] { engine::Destroy(*loader.Instantiate(flash, *arena.world.level).root, 2); }, [] {});
}
BENCHMARK(BM_FlashTemplateInstantiationBare)->UseManualTime();

}  // namespace
