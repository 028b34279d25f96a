// What the characters do every frame allocates nothing once running: the frame itself with the player
// and enemies standing in cover, and the per-frame calls of their AI tasks (aim targets, the attack
// tests, the ammunition and arrival tests, the look-around).
#include <gtest/gtest.h>

#include "engine/nav/nav_mesh_agent.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/character_model.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/movement/i_character_movement_system.h"
#include "game/characters/state/character_state_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/flow/cover_point.h"
#include "tests/engine/rx/alloc_probe.h"
#include "tests/game/characters/character_world.h"

namespace {

// The level's own frame is the baseline: whatever it allocates without characters (the root scene's and
// the level's own work) is not theirs.
TEST(CharactersSteadyState, AFrameInCoverAndTheTasksPerFrameCallsAllocateNothing) {
  test::CharacterWorld world;
  world.Step(120);
  test::AllocationScope empty;
  world.Step(60);
  const uint64_t baseline = empty.count();
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  game::EnemyFacade& a = world.SpawnEnemy(world.Spawner(0, 0));
  game::EnemyFacade& b = world.SpawnEnemy(world.Spawner(0, 1));
  for (game::CharacterFacade* c :
       {static_cast<game::CharacterFacade*>(&player), static_cast<game::CharacterFacade*>(&a),
        static_cast<game::CharacterFacade*>(&b)}) {
    c->MovementSystem->StopRunning();
    c->Model->NavMeshAgent()->Warp(c->CoverSystem->CurrentCoverPoint()->transform().position());
    c->CoverSystem->GoToCover();
  }
  player.CameraSystem->SetCamerasYRotationAsCurrentPlayerPoint();
  player.CameraSystem->SetAimDirectionCamera(player.CoverSystem->CurrentCoverPoint()->Direction);
  auto perFrame = [&] {
    player.WeaponsSystem->SetAimTarget();
    player.CameraSystem->LookAround();
    (void)player.WeaponsSystem->CheckCanAttack();
    for (game::EnemyFacade* e : {&a, &b}) {
      e->WeaponsSystem->SetAimTarget();
      (void)e->WeaponsSystem->CheckCanAttack();
      (void)e->WeaponsSystem->CheckHaveAmmo();
      (void)e->MovementSystem->CheckIfNavMeshStopped();
      (void)e->StateSystem->CurrentStateType();
    }
    world.Step();
  };
  for (int i = 0; i < 120; ++i) perFrame();  // warm: poses blended, caches grown, fire rates ready

  test::AllocationScope scope;
  for (int i = 0; i < 60; ++i) perFrame();
  EXPECT_EQ(scope.count(), baseline);
}

}  // namespace
