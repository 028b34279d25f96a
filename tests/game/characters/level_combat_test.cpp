// The first level, headless: the player and an enemy run to their covers, and the player steps out and
// shoots the stepped-out enemy until it dies as a ragdoll. Also who can hit whom from cover: a player who
// sits in cover is out of the enemies' line of fire, one who stays stepped out is in it.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/frame_context.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "engine/rig/ragdoll.h"
#include "game/characters/anim/character_anim_system.h"
#include "game/characters/body/character_body_part.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/cover/i_character_cover_system.h"
#include "game/characters/movement/i_character_movement_system.h"
#include "game/characters/stats/i_character_stats_system.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/data/configs/layers_config.h"
#include "game/flow/cover_point.h"
#include "game/services/camera_feature.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_facade.h"
#include "game/weapons/weapon_model.h"
#include "tests/game/characters/body_world.h"
#include "tests/game/characters/character_world.h"

namespace {

struct LevelCombatTest : ::testing::Test {
  test::CharacterWorld world;

  // What the move-to-cover and go-to-cover tasks do: run to the current point, stop, turn into cover.
  void TakeCover(game::CharacterFacade& c, int maxFrames = 600) {
    c.MovementSystem->RunToCurrentCoverPoint();
    for (int i = 0; i < maxFrames && !c.MovementSystem->CheckIfNavMeshStopped(); ++i) world.Step();
    ASSERT_TRUE(c.MovementSystem->CheckIfNavMeshStopped()) << c.object().name() << " did not reach its cover";
    c.MovementSystem->StopRunning();
    c.CoverSystem->GoToCover();
    world.Step(20);
  }
  // What the aim task does.
  void StepOut(game::CharacterFacade& c) {
    c.CoverSystem->GoToAim(true);
    c.WeaponsSystem->GoToAim(true);
  }
  void StepBack(game::CharacterFacade& c) {
    c.WeaponsSystem->GoToAim(false);
    c.CoverSystem->GoToAim(false);
    c.CoverSystem->GoToCover();
  }

  // The first thing an enemy's shot at the player's chest meets, from its muzzle.
  const engine::Object* EnemyShotMeets(game::EnemyFacade& enemy) {
    enemy.WeaponsSystem->SetAimTarget();
    const glm::vec3 from = enemy.WeaponsSystem->SelectedSpawnedWeaponFacade()->Model->ShootPoint->position();
    const glm::vec3 to = enemy.WeaponsSystem->AttackTargetPos();
    auto& layers = world.root->container().Resolve<game::LayersConfig>();
    auto hit = engine::Frame().Service<engine::physics::World>().Raycast(
        from, to - from, engine::physics::World::kUnlimited, layers.ShootLayer);
    return hit ? hit->object.Get() : nullptr;
  }
};

bool IsBodyOf(const engine::Object* part, const game::CharacterFacade& c) {
  return part && part->GetComponent<game::CharacterBodyPart>() && part->transform().IsChildOf(c.transform());
}

TEST_F(LevelCombatTest, ThePlayerStepsOutAndShootsAnEnemyUntilItFallsAsARagdoll) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();  // touch: it fires on its own
  game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(0, 1));
  player.CameraSystem->SetToMainCamera();
  TakeCover(player);
  player.CameraSystem->SetCamerasYRotationAsCurrentPlayerPoint();
  TakeCover(enemy);
  StepOut(enemy);
  StepOut(player);
  player.CameraSystem->SetAimDirectionCamera(player.CoverSystem->CurrentCoverPoint()->Direction);
  game::CameraFeature& cameras = world.root->container().Resolve<game::CameraFeature>();
  world.Step(60);  // stepped out, the aim raised, the camera's blend over

  // The player's look keeps the aim camera's centre on the enemy's chest; the weapons system fires
  // whenever it allows a shot, and reloads in cover when the magazine runs dry.
  int shots = 0, frames = 0;
  for (; frames < 1500 && !enemy.StatsSystem->IsKilled(); ++frames) {
    engine::Transform& camera = cameras.VirtualCamera->transform();
    const glm::vec3 chest = enemy.Model->ShootToPoint()->position();
    camera.SetRotation(glm::quatLookAtLH(glm::normalize(chest - camera.position()), glm::vec3(0, 1, 0)));
    player.WeaponsSystem->SetAimTarget();
    if (!player.WeaponsSystem->CheckHaveAmmo()) {
      StepBack(player);
      player.CharacterAnimSystem->SetReloadTrigger();
      bool reloaded = false;
      const auto id = player.WeaponsSystem->ReloadDone().Add([&] { reloaded = true; });
      for (int i = 0; i < 300 && !reloaded; ++i) world.Step();
      player.WeaponsSystem->ReloadDone().Remove(id);
      ASSERT_TRUE(reloaded) << "the reload clip's event refills the weapon";
      StepOut(player);
      world.Step(30);
    } else if (player.WeaponsSystem->CheckCanAttack()) {
      player.WeaponsSystem->Attack();
      ++shots;
    }
    world.Step();
  }
  ASSERT_TRUE(enemy.StatsSystem->IsKilled()) << shots << " shots in " << frames << " frames";
  EXPECT_GT(shots, 1);
  EXPECT_TRUE(enemy.Model->Ragdoll()->dead());
  EXPECT_EQ(world.scope->waves.calls, 1);

  // The body falls and settles on the floor; its parts lie on the killed layer, which the player's
  // auto attack does not look for.
  auto& pelvis = *test::BodyWorld::Find(enemy.object(), "Spline1");
  const float standing = pelvis.position().y;
  world.Step(100);
  EXPECT_LT(pelvis.position().y, standing - 0.4f) << "the ragdoll fell";
  EXPECT_EQ(pelvis.object().layer(), engine::Frame().layers.NameToLayer("Ragdoll"));
  engine::Transform& camera = cameras.VirtualCamera->transform();
  camera.SetRotation(
      glm::quatLookAtLH(glm::normalize(pelvis.position() - camera.position()), glm::vec3(0, 1, 0)));
  world.Step(40);  // a fresh weapon-ready moment
  EXPECT_FALSE(player.WeaponsSystem->CheckCanAttack()) << "no auto fire at a corpse";
}

TEST_F(LevelCombatTest, ASittingPlayerIsOutOfTheEnemiesLineOfFireAndAStepOutBringsItIn) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  ASSERT_EQ(player.CoverSystem->CurrentCoverPoint()->Pose, game::CoverPose::Sit);
  TakeCover(player);
  for (int i = 0; i < 2; ++i) {
    game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(0, i));
    TakeCover(enemy);
    StepOut(enemy);
    world.Step(40);
    const engine::Object* met = EnemyShotMeets(enemy);
    EXPECT_FALSE(IsBodyOf(met, player))
        << "from " << enemy.object().name() << " the cover takes it: " << (met ? met->name() : "nothing");
    StepOut(player);
    world.Step(40);
    EXPECT_TRUE(IsBodyOf(EnemyShotMeets(enemy), player))
        << "stepped out, " << enemy.object().name() << " sees the chest";
    StepBack(player);
    world.Step(40);
  }
}

}  // namespace
