// The characters' weapons systems on built characters: the weapon in the hand, the saved level and its
// fallbacks, the HUD binding, the aim weight, the player's attack test and the reload event.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/anim/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/rig/aim_solver.h"
#include "game/characters/anim/character_anim_system.h"
#include "game/characters/movement/i_character_movement_system.h"
#include "game/characters/weapons/character_weapons_system.h"
#include "game/data/configs/weapon_config.h"
#include "game/services/camera_feature.h"
#include "game/services/save_feature.h"
#include "game/ui/hud/crosshair_view_model.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_facade.h"
#include "game/weapons/weapon_model.h"
#include "tests/case_name.h"
#include "tests/game/characters/body_world.h"
#include "tests/game/characters/character_world.h"

namespace {

using game::WeaponStatType;

// Follows each pointer unchecked, so the character must already hold a spawned weapon.
game::IWeapon& WeaponOf(game::CharacterFacade& c) {
  return *c.WeaponsSystem->SelectedSpawnedWeaponFacade()->Weapon;
}

float Stat(game::CharacterFacade& c, WeaponStatType type) { return WeaponOf(c).Stats().GetStatValue(type); }

struct WeaponsTest : ::testing::Test {
  test::CharacterWorld world;
  // Comes from the world's root container, so a value written before SpawnPlayer is what arms the
  // player.
  game::SaveFeature& save() { return world.root->container().Resolve<game::SaveFeature>(); }
};

TEST_F(WeaponsTest, TheWeaponSitsInTheHandAtItsConfiguredPoseAndTellsTheAnimator) {
  save().GetSelectedWeaponName().SetValue(game::WeaponName::Colt);
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  game::WeaponFacade& weapon = *player.WeaponsSystem->SelectedSpawnedWeaponFacade();
  EXPECT_EQ(weapon.Config->Name, game::WeaponName::Colt);
  const engine::Transform& root = *weapon.Model->Transform;
  EXPECT_EQ(root.parent(), player.Model->WeaponsSpawnContainer().Get());
  EXPECT_NEAR(glm::distance(root.localPosition(), weapon.Config->Position), 0.0f, 1e-5f);
  // A quaternion and its negation are the same rotation, so the absolute value of the dot product
  // is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(root.localRotation(), weapon.Config->Rotation)), 1.0f, 1e-5f);
  EXPECT_EQ(player.Model->Animator()->GetInteger("WeaponId"), weapon.Config->AnimId);

  // Another weapon replaces it: the rifle's hold pose.
  auto& system = static_cast<game::CharacterWeaponsSystem&>(*player.WeaponsSystem);
  system.SelectedWeaponName = game::WeaponName::AK_47_Gold;
  system.SpawnSelectedWeapon();
  // The replaced weapon still exists right after the spawn, so a Ref can be taken to it here; once
  // the next frame has run, the Ref tests false. The plain reference must not be used after that.
  engine::Ref<game::WeaponFacade> old = &weapon;
  world.Step();
  EXPECT_FALSE(old) << "the weapon it held is gone";
  EXPECT_EQ(player.Model->Animator()->GetInteger("WeaponId"),
            player.WeaponsSystem->SelectedSpawnedWeaponFacade()->Config->AnimId);
  EXPECT_FALSE(WeaponOf(player).IsFireRateReadyToAttack()) << "a fresh weapon";
}

TEST_F(WeaponsTest, TheSavedLevelArmsThePlayerAndAStrangeRecordFallsBackWithWarnings) {
  // The starting record holds the Colt, bought at level 0.
  auto colt = save().GetBoughWeapon(game::WeaponName::Colt);
  ASSERT_TRUE(colt);
  colt->UpgradeLevel.SetValue(2);
  game::PlayerCharacterFacade& upgraded = world.SpawnPlayer();
  EXPECT_EQ(WeaponOf(upgraded).UpgradeLevel(), 2);
  const game::WeaponConfig& config = *upgraded.WeaponsSystem->SelectedSpawnedWeaponFacade()->Config;
  EXPECT_FLOAT_EQ(Stat(upgraded, WeaponStatType::Damage),
                  config.GetStatsByLevel(2).GetStatValue(WeaponStatType::Damage));

  // Capturing starts after the first spawn, so the warnings found below come from the second one.
  engine::log::Capture log;
  // Two bad values at once: a level past the end, which is cut to the last one, and a number that
  // names no weapon, which falls back to the bought Colt. Levels count from 0, so the last is
  // LevelCount() - 1.
  colt->UpgradeLevel.SetValue(99);
  save().GetSelectedWeaponName().SetValue(static_cast<game::WeaponName>(42));
  game::PlayerCharacterFacade& odd = world.SpawnPlayer();
  EXPECT_EQ(odd.WeaponsSystem->SelectedSpawnedWeaponFacade()->Config->Name, game::WeaponName::Colt);
  EXPECT_EQ(WeaponOf(odd).UpgradeLevel(), config.LevelCount() - 1);
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "carrying the bought Colt"));
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning, "no upgrade level 99"));
}

TEST_F(WeaponsTest, AnEnemyCarriesItsSpawnersWeaponWithTheEnemyOverridesAndAimsAtThePlayersChest) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  const game::EnemySpawner& spawner = world.Spawner(1, 1);  // the Deagle
  game::EnemyFacade& enemy = world.SpawnEnemy(spawner);
  const game::WeaponConfig& config = *enemy.WeaponsSystem->SelectedSpawnedWeaponFacade()->Config;
  EXPECT_EQ(config.Name, spawner.StartWeapon);
  EXPECT_EQ(WeaponOf(enemy).UpgradeLevel(), 0);
  for (const game::WeaponStat& stat : WeaponOf(enemy).Stats().Stats) {
    // An enemy's stat comes from the override list if its type is there, and otherwise from level
    // 0 of the weapon. The word override is special only in a member function's declaration, so it
    // can name a variable.
    const game::WeaponStat* override = config.AdditionalStatsForEnemies.GetStat(stat.Type);
    const float expected =
        override ? override->Value.Value() : config.GetStatsByLevel(0).GetStatValue(stat.Type);
    EXPECT_FLOAT_EQ(stat.Value.Value(), expected) << game::EnumName(stat.Type);
  }

  // One call has to set both the attack position and the model's aim point; no frame runs before
  // the two checks.
  enemy.WeaponsSystem->SetAimTarget();
  const glm::vec3 chest = player.Model->ShootToPoint()->position();
  EXPECT_NEAR(glm::distance(enemy.WeaponsSystem->AttackTargetPos(), chest), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(enemy.Model->ShootAimPoint()->position(), chest), 0.0f, 1e-5f);
}

TEST_F(WeaponsTest, TheHudShowsThePlayersAmmunitionAndEveryShotAtOnce) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  const int max = static_cast<int>(Stat(player, WeaponStatType::MaxAmmo));
  EXPECT_EQ(world.hud().MaxAmmoAmount.Value(), max);
  EXPECT_EQ(world.hud().CurrentAmmoAmount.Value(), max);
  EXPECT_FLOAT_EQ(world.hud().CrosshairViewModel->Spray.Value(), Stat(player, WeaponStatType::SprayAngle));
  int kicks = 0;
  engine::rx::Subscription s = world.hud().CrosshairViewModel->RecoilCommand.Subscribe([&] { ++kicks; });
  // No frame is stepped between the shot and the checks, so the HUD has to follow within the call
  // itself.
  player.WeaponsSystem->Attack();
  EXPECT_EQ(world.hud().CurrentAmmoAmount.Value(), max - 1);
  EXPECT_EQ(kicks, 1);
  // The value 2.5 lies halfway between two integers: rounding half to even gives 2, rounding half
  // up would give 3.
  WeaponOf(player).Stats().SetStatValue(WeaponStatType::CurrentAmmo, 2.5f);
  EXPECT_EQ(world.hud().CurrentAmmoAmount.Value(), 2) << "rounded half to even";
}

TEST_F(WeaponsTest, TheAimWeightRisesAfterItsDelayAndALowerBeforeItNeverLetsItRise) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  engine::rig::AimSolver& solver = *player.Model->AimSolver();
  player.WeaponsSystem->GoToAim(true);
  EXPECT_EQ(solver.aimTransform.Get(),
            player.WeaponsSystem->SelectedSpawnedWeaponFacade()->Model->ShootPoint.Get());
  // A frame is 0.02 s. After 14 frames the weight is still 0, and after 31 it is fully 1, so the
  // delay and the whole rise fit between those two checks.
  world.Step(14);  // 0.28 s
  EXPECT_FLOAT_EQ(solver.weight, 0.0f);
  world.Step(17);  // 0.62 s
  EXPECT_FLOAT_EQ(solver.weight, 1.0f);

  player.WeaponsSystem->GoToAim(false);
  world.Step(5);
  EXPECT_GT(solver.weight, 0.0f);
  EXPECT_LT(solver.weight, 1.0f) << "lowering starts at once";
  player.WeaponsSystem->GoToAim(true);  // again: the weight holds until the new delay is over
  // Taken right after the new request, with the weight partly lowered. Equality 0.1 s later shows
  // that the request stopped the lowering at once, although the rise has yet to begin.
  const float held = solver.weight;
  world.Step(5);
  EXPECT_FLOAT_EQ(solver.weight, held);
  player.WeaponsSystem->GoToAim(false);
  world.Step(16);
  EXPECT_FLOAT_EQ(solver.weight, 0.0f);

  player.WeaponsSystem->GoToAim(true);
  world.Step(5);
  player.WeaponsSystem->GoToAim(false);  // within the delay
  // The highest weight of all 30 frames is kept, because a final value of 0 would hide a rise that
  // had been lowered again. With the 5 frames before, this covers 0.7 s, longer than the 0.62 s in
  // which an uncancelled rise completes.
  float highest = 0;
  for (int i = 0; i < 30; ++i) {
    world.Step();
    highest = std::max(highest, solver.weight);
  }
  EXPECT_FLOAT_EQ(highest, 0.0f);
}

TEST_F(WeaponsTest, TheReloadClipsEventRefillsTheWeaponAndTellsReloadDone) {
  game::EnemyFacade& enemy = world.SpawnEnemy(world.Spawner(0, 0));
  enemy.MovementSystem->StopRunning();
  // Emptied first, so that the refill shows as a change from 0 to MaxAmmo.
  WeaponOf(enemy).Stats().SetStatValue(WeaponStatType::CurrentAmmo, 0);
  int done = 0;
  enemy.WeaponsSystem->ReloadDone().Add([&] { ++done; });
  enemy.CharacterAnimSystem->SetCoverCoverPoseAnim(game::CoverPose::Sit);
  world.Step(20);
  enemy.CharacterAnimSystem->SetReloadTrigger();
  // The two waits stand on either side of the clip's event: 125 frames end at 2.5 s with the
  // weapon still empty, 10 more reach 2.7 s. Changing the clip or the frame length means choosing
  // both counts again.
  world.Step(125);  // 2.5 s into the clip: its event is at 2.6 s
  EXPECT_FLOAT_EQ(Stat(enemy, WeaponStatType::CurrentAmmo), 0);
  world.Step(10);
  EXPECT_FLOAT_EQ(Stat(enemy, WeaponStatType::CurrentAmmo), Stat(enemy, WeaponStatType::MaxAmmo));
  EXPECT_EQ(done, 1);
}

TEST_F(WeaponsTest, EveryCharacterTicksItsWeaponsFireRate) {
  game::PlayerCharacterFacade& player = world.SpawnPlayer();
  EXPECT_FALSE(WeaponOf(player).IsFireRateReadyToAttack());
  // The cast drops the fraction, and the 3 extra frames make up for it and for float error. A fire
  // rate of 0.25 s, for example, gives 12.5, cut to 12, plus 3: 15 frames or 0.3 s.
  const int frames = static_cast<int>(Stat(player, WeaponStatType::FireRate) / test::CharacterWorld::kDt) + 3;
  world.Step(frames);
  EXPECT_TRUE(WeaponOf(player).IsFireRateReadyToAttack());
}

// The player's attack test with a ready, loaded weapon: the camera's centre line on a damageable target
// the weapon can see, on one it cannot, on a wall, on the sky.
enum class Aim { Enemy, EnemyBehindAWallOfTheWeapon, Wall, Sky };
// The two expectations are separate: when a wall blocks the weapon, the attack is refused, yet the
// target still moves onto the enemy the camera sees.
struct AttackCase {
  const char* name;
  bool desktop;
  Aim aim;
  bool canAttack;
  bool targetOnEnemy;  // AttackTargetPos moved onto the enemy (else ahead of the muzzle, or untouched)
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.name; }

struct CheckCanAttackTest : ::testing::TestWithParam<AttackCase> {
  // GetParam is already valid while the fixture is constructed, so the world can be built for
  // touch or mouse from the start.
  std::unique_ptr<test::CharacterWorld> world = std::make_unique<test::CharacterWorld>(GetParam().desktop);
};

TEST_P(CheckCanAttackTest, NeedsADamageableTargetUnderTheCameraThatTheWeaponSees) {
  const AttackCase& c = GetParam();
  test::CharacterWorld& w = *world;
  game::PlayerCharacterFacade& player = w.SpawnPlayer();
  game::EnemyFacade& enemy = w.SpawnEnemy(w.Spawner(0, 0));
  // A clear lane along x = 2.9: the player at z = 0 facing the enemy at z = 8.
  for (game::CharacterFacade* c2 :
       {static_cast<game::CharacterFacade*>(&player), static_cast<game::CharacterFacade*>(&enemy)})
    c2->MovementSystem->StopRunning();
  // Both characters have stopped running by now; a run still under way could carry them off the
  // lane.
  player.Model->NavMeshAgent()->Warp({2.9f, 0, 0});
  // glm takes w first, so this is the identity, facing +z; the enemy gets half a turn about y to
  // face back.
  player.transform().SetRotation(glm::quat(1, 0, 0, 0));
  enemy.Model->NavMeshAgent()->Warp({2.9f, 0, 8});
  enemy.transform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
  if (c.aim == Aim::EnemyBehindAWallOfTheWeapon) {
    engine::Object& wall = w.level->object().scene().CreateObject("Wall");  // on the Default layer
    // The box spans heights 0.8 to 1.4 and z from 1.2 to 1.4, between the weapon and the enemy.
    // The camera looks over it: from height 2.6 at z = -1 towards z = 8, its line is still above
    // 1.9 there even if it ended at the floor. Moving the eye or the wall must keep that gap.
    wall.transform().SetPosition({2.9f, 1.1f, 1.3f});
    wall.AddComponent<engine::physics::BoxCollider>().SetSize({1.2f, 0.6f, 0.2f});
  }
  w.Step(60);  // the weapon's fire rate is ready; the bodies stand in their idle pose

  engine::Object& camObject = w.level->object().scene().CreateObject("TestCamera");
  engine::VirtualCamera& cam = camObject.AddComponent<engine::VirtualCamera>();
  // Read after the 60 frames, because the warp and the idle pose decide where the chest is.
  const glm::vec3 chest = enemy.Model->ShootToPoint()->position();
  const glm::vec3 eye{2.9f, 2.6f, -1.0f};
  glm::vec3 forward = glm::normalize(chest - eye);
  if (c.aim == Aim::Wall) forward = {-1, 0, 0};
  // The small z part keeps the direction from being parallel to the up vector passed to
  // quatLookAtLH, which would leave the rotation undefined.
  if (c.aim == Aim::Sky) forward = glm::normalize(glm::vec3(0, 1, 0.2f));
  cam.transform().SetPosition(eye);
  cam.transform().SetRotation(glm::quatLookAtLH(forward, glm::vec3(0, 1, 0)));
  w.root->container().Resolve<game::CameraFeature>().SwitchCamera(&cam);
  // Stops the case if the rotation does not point the camera as meant, since the results below
  // would then say nothing about the chosen aim.
  ASSERT_NEAR(glm::distance(cam.transform().forward(), forward), 0.0f, 1e-4f);
  // A position far from the level, so that a target the check leaves alone can be told from one it
  // moved.
  const glm::vec3 before{-100, -100, -100};
  player.WeaponsSystem->SetAttackTargetPos(before);

  // The check also writes the attack target, so it has to run before AttackTargetPos is read.
  EXPECT_EQ(player.WeaponsSystem->CheckCanAttack(), c.canAttack);
  const glm::vec3 target = player.WeaponsSystem->AttackTargetPos();
  if (c.targetOnEnemy) {
    // The hit lies on the enemy's surface, not at the chest point itself, hence the wide
    // tolerance.
    EXPECT_LT(glm::distance(target, chest), 0.5f) << "the hit point on the enemy";
  } else if (c.desktop) {
    const engine::Transform& muzzle = *player.WeaponsSystem->SelectedSpawnedWeaponFacade()->Model->ShootPoint;
    // With the mouse, a wall or the sky puts the target 10 units ahead of the muzzle. No frame has
    // run since the check, so the muzzle is where the check found it.
    EXPECT_NEAR(glm::distance(target, muzzle.position() + 10.0f * muzzle.forward()), 0.0f, 1e-4f);
  } else {
    EXPECT_EQ(target, before);
  }
}

// The four aims for each device. They differ on the wall and the sky, where the mouse may attack
// and touch may not; a blocked weapon is refused on both. CaseName converts the names, since
// GoogleTest accepts no spaces or commas in them, and they must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Views, CheckCanAttackTest,
    ::testing::Values(AttackCase{"touch, on an enemy in the clear", false, Aim::Enemy, true, true},
                      AttackCase{"touch, on an enemy the weapon cannot see", false,
                                 Aim::EnemyBehindAWallOfTheWeapon, false, true},
                      AttackCase{"touch, on a wall", false, Aim::Wall, false, false},
                      AttackCase{"touch, on the sky", false, Aim::Sky, false, false},
                      AttackCase{"mouse, on an enemy in the clear", true, Aim::Enemy, true, true},
                      AttackCase{"mouse, on an enemy the weapon cannot see", true,
                                 Aim::EnemyBehindAWallOfTheWeapon, false, true},
                      AttackCase{"mouse, on a wall", true, Aim::Wall, true, false},
                      AttackCase{"mouse, on the sky", true, Aim::Sky, true, false}),
    [](const auto& info) { return test::CaseName(info.param.name); });

}  // namespace
