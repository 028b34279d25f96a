// One shot of a weapon in a level: the spread ray, the hit record, the damage handed to the struck body
// part, and the flash, bullet and sound it spawns (nothing is pooled). Beside it, in the same run, the
// bare parts it is made of: one template instantiation of the flash.
#include <benchmark/benchmark.h>

#include "game/data/configs/weapon_config.h"
#include "tests/game/weapons/weapon_world.h"

namespace {

// What piles up between frames (flashes, bullets, sounds) is cleared outside the timing every so often,
// as the frames of a game would.
constexpr int kShotsPerClear = 64;

void ClearEffects(test::WeaponWorld& world, benchmark::State& state) {
  state.PauseTiming();
  world.loop.Step(2.5f);
  state.ResumeTiming();
}

void BM_WeaponAttack(benchmark::State& state) {
  test::WeaponWorld world;
  game::WeaponFacade& facade = world.Hold(game::WeaponName::M4A4);
  game::IWeapon& weapon = *facade.Weapon;
  const glm::vec3 target = facade.Model->ShootPoint->position() + glm::vec3(0, 0, 10);
  int shots = 0;
  for (auto _ : state) {
    weapon.Attack(target, nullptr, false);
    weapon.Reload();
    if (++shots % kShotsPerClear == 0) ClearEffects(world, state);
  }
}
BENCHMARK(BM_WeaponAttack);

void BM_FlashTemplateInstantiation(benchmark::State& state) {
  test::WeaponWorld world;
  const std::string& flash = world.configs.allWeapons->AllWeaponConfigsList[0]->MuzzleEffect;
  engine::io::SceneLoader& loader = world.loop.scenes().loader();
  int made = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(loader.Instantiate(flash, *world.level).root);
    if (++made % kShotsPerClear == 0) {
      state.PauseTiming();
      for (engine::Object* o : world.level->rootObjects()) engine::Destroy(*o);
      world.loop.Step(0.02f);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_FlashTemplateInstantiation);

}  // namespace
