// One frame of the first level, headless, with the player and six enemies standing in cover (no AI): the
// entry points' ticks (each weapon's fire rate), the agents, the animators, the aim solvers and recoils,
// the body-part colliders following the drawn pose, the overhead views. Beside it, in the same run, the
// same level's frame without characters: the difference is what the characters cost.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/nav/nav_mesh_agent.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/movement/i_character_movement_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/flow/cover_point.h"
#include "tests/game/characters/character_world.h"

namespace {

// Each character at its spot, turned into cover there; enemies aiming, as between their bursts.
void StandInCover(game::CharacterFacade& c, glm::vec3 at, bool aim) {
  c.MovementSystem->StopRunning();
  c.Model->NavMeshAgent()->Warp(at);
  c.CoverSystem->GoToCover();
  if (aim) c.WeaponsSystem->GoToAim(true);
}

void Run(benchmark::State& state, bool withCharacters) {
  test::CharacterWorld world;
  if (withCharacters) {
    game::PlayerCharacterFacade& player = world.SpawnPlayer();
    StandInCover(player, player.CoverSystem->CurrentCoverPoint()->transform().position(), false);
    for (int i = 0; i < 6; ++i) {
      game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(i / 2 % 2, i % 2));
      const glm::vec3 point = enemy.CoverSystem->CurrentCoverPoint()->transform().position();
      StandInCover(enemy, point + glm::vec3(i < 4 ? 0.0f : 1.6f, 0, 0), true);
    }
  }
  world.Step(100);  // settled: poses blended, aims raised, caches warm
  for (auto _ : state) world.loop.Step(test::CharacterWorld::kDt);
}

void BM_FrameWithPlayerAndSixEnemiesInCover(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_FrameWithPlayerAndSixEnemiesInCover)->Unit(benchmark::kMicrosecond);

void BM_FrameOfTheEmptyLevel(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_FrameOfTheEmptyLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
