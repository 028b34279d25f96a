// Building one enemy from its template as the enemy factory does, headless in the first level: the
// template's objects (body, overhead views, marker), the setters, the scope with its systems, the weapon
// made in the hand with its own scope, the views initialised and the graph started. Beside it, in the same
// run, the bare instantiation of the same template. The enemy is removed between iterations, untimed.
#include <benchmark/benchmark.h>

#include "engine/core/object.h"
#include "tests/game/characters/character_world.h"

namespace {

void BM_BuildEnemy(benchmark::State& state) {
  test::CharacterWorld world;
  world.SpawnPlayer();
  const game::EnemySpawner& spawner = world.Spawner(0, 0);
  for (auto _ : state) {
    game::EnemyFacade& enemy = world.SpawnEnemy(spawner);
    state.PauseTiming();
    world.level->SpawnedEnemies.clear();
    engine::DestroyImmediate(enemy.object());
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildEnemy)->Unit(benchmark::kMicrosecond);

void BM_InstantiateEnemyTemplateOnly(benchmark::State& state) {
  test::CharacterWorld world;
  world.SpawnPlayer();
  for (auto _ : state) {
    engine::Object& made = world.Instantiate("templates/characters/Gangster_1.json");
    state.PauseTiming();
    engine::DestroyImmediate(made);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateEnemyTemplateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
