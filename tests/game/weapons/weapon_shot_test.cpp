/*
 * Checks shots from one weapon against plain boxes: what the damage record holds, what stops the
 * ray, how spread and camera aim turn it, and how the bullet flies. The fixture holds a weapon
 * with no spread and 100 rounds; the tests place boxes and call Attack directly. Hits arrive
 * within that call, so results are read without stepping the world, and only the bullet's flight
 * needs steps. The weapon reuses one damage record, so a test that compares it across a shot
 * copies it first.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "tests/game/weapons/damage_probe.h"
#include "tests/game/weapons/weapon_world.h"

namespace {

using game::WeaponStatType;

// A weapon at the origin pointing down +Z with no spread, and boxes to shoot at.
struct Range : ::testing::Test {
  // Members initialise in this order: the world must exist before it can make the weapon, and
  // weapon is a reference reached through facade.
  test::WeaponWorld world;
  game::WeaponFacade& facade = world.Hold(game::WeaponName::Deagle);
  game::IWeapon& weapon = *facade.Weapon;
  engine::Object& shooter = world.level->CreateObject("Shooter");

  Range() {
    test::StatOf(weapon, WeaponStatType::SprayAngle).SetValue(0);
    test::StatOf(weapon, WeaponStatType::CurrentAmmo).SetValue(100);
  }
  glm::vec3 Muzzle() const { return facade.Model->ShootPoint->position(); }

  engine::Object& Box(const std::string& name, glm::vec3 at, glm::vec3 size, const char* layer = "Enemy",
                      engine::Transform* parent = nullptr) {
    engine::Object& o = parent ? engine::CreateObject(name, parent) : world.level->CreateObject(name);
    o.transform().SetPosition(at);
    o.SetLayer(world.loop.context().layers.NameToLayer(layer));
    o.AddComponent<engine::physics::BoxCollider>().SetSize(size);
    return o;
  }
  // Makes a unit cube, so its near face lies half a unit before the given point: z 10 gives 9.5.
  // Without a body the hit has no rigid body to report.
  test::DamageProbe& Target(const std::string& name, glm::vec3 at, bool withBody) {
    engine::Object& o = Box(name, at, glm::vec3(1));
    if (withBody) o.AddComponent<engine::physics::RigidBody>().SetKinematic(true);
    return o.AddComponent<test::DamageProbe>();
  }
  void Shoot(glm::vec3 at) { weapon.Attack(at, &shooter, false); }
};

TEST_F(Range, AHitFillsTheRecordOnceAndHandsItOverAMissLeavesItAlone) {
  test::DamageProbe& enemy = Target("Enemy", {0, 0.05f, 10}, true);
  const glm::vec3 muzzle = Muzzle();
  Shoot({muzzle.x, muzzle.y, 10});

  ASSERT_EQ(enemy.records.size(), 1u);
  EXPECT_EQ(enemy.records[0], weapon.DamageData()) << "the weapon's own record, shared";
  const game::DamageData& hit = enemy.seen[0];
  EXPECT_NEAR(hit.NormalPoint.z, 9.5f, 1e-3f) << "on the near face";
  EXPECT_NEAR(hit.NormalPoint.x, muzzle.x, 1e-4f);
  EXPECT_NEAR(hit.NormalPoint.y, muzzle.y, 1e-4f);
  EXPECT_EQ(hit.DamageFromPoint, muzzle);
  EXPECT_EQ(hit.Damage, weapon.Stats().GetStatValue(WeaponStatType::Damage));
  EXPECT_EQ(hit.KillForce, facade.Config->KillForce);
  EXPECT_EQ(hit.Owner.Get(), &shooter);
  EXPECT_EQ(hit.HittedRb.Get(), enemy.object().GetComponent<engine::physics::RigidBody>());
  EXPECT_EQ(hit.BodyPartType, game::BodyPartType::Spline1) << "the body part writes that";

  // Into the sky: nothing is struck and nothing in the record changes.
  weapon.DamageData()->Damage = 7;  // as a body part scales it
  // A copy, not a reference: the weapon reuses this record, and a reference would only compare it
  // with itself.
  const game::DamageData before = *weapon.DamageData();
  Shoot({muzzle.x, muzzle.y + 10, 0});
  const game::DamageData& after = *weapon.DamageData();
  EXPECT_EQ(enemy.records.size(), 1u);
  EXPECT_EQ(after.Damage, 7);
  EXPECT_EQ(after.NormalPoint, before.NormalPoint);
  EXPECT_EQ(after.HittedRb.Get(), before.HittedRb.Get());
  EXPECT_EQ(weapon.Stats().GetStatValue(WeaponStatType::CurrentAmmo), 98) << "a miss spends a round too";
}

TEST_F(Range, AHitOnAColliderWithoutARigidBodyKeepsTheEarlierBody) {
  test::DamageProbe& first = Target("First", {0, 0.05f, 10}, true);
  test::DamageProbe& second = Target("Second", {3, 0.05f, 10}, false);
  const glm::vec3 muzzle = Muzzle();
  Shoot({muzzle.x, muzzle.y, 10});
  Shoot({3, muzzle.y, 10});
  ASSERT_EQ(second.records.size(), 1u);
  // The second cube spans x 2.5 to 3.5, while the first hit lay at the muzzle's x, so this proves
  // that the point was rewritten although the body was not.
  EXPECT_GT(second.seen[0].NormalPoint.x, 2.5f) << "the record moved to the second hit";
  EXPECT_EQ(second.seen[0].HittedRb.Get(), first.object().GetComponent<engine::physics::RigidBody>());
}

// Only the struck collider's own object counts: not its parent, not its children. Layers outside the
// shoot mask are passed through; a wall on it stops the shot.
TEST_F(Range, TheTargetIsTheStruckCollidersOwnObjectOnTheShootLayers) {
  const glm::vec3 muzzle = Muzzle();
  engine::Object& body = world.level->CreateObject("Body");
  // Neither this probe's object nor the hand has a collider, so a record could reach them only by
  // a search up or down from the arm.
  test::DamageProbe& onParent = body.AddComponent<test::DamageProbe>();
  engine::Object& arm = Box("Arm", {muzzle.x, muzzle.y, 6}, glm::vec3(0.5f), "Enemy", &body.transform());
  test::DamageProbe& onChild =
      engine::CreateObject("Hand", &arm.transform()).AddComponent<test::DamageProbe>();
  Box("Flash", {muzzle.x, muzzle.y, 3}, glm::vec3(0.5f), "Effects");
  Box("Corpse", {muzzle.x, muzzle.y, 4}, glm::vec3(0.5f), "Ragdoll");
  Shoot({muzzle.x, muzzle.y, 10});
  EXPECT_TRUE(onParent.records.empty());
  EXPECT_TRUE(onChild.records.empty());
  // The arm's near face is at 6 - 0.25 = 5.75; a stop at the flash or the corpse would give 2.75
  // or 3.75.
  EXPECT_NEAR(weapon.DamageData()->NormalPoint.z, 5.75f, 1e-3f) << "past the effect and the corpse";

  // The struck arm now has its own probe, so only the wall in front, near face 5 - 0.1 = 4.9, can
  // keep it empty.
  test::DamageProbe& armPart = arm.AddComponent<test::DamageProbe>();
  Box("Wall", {muzzle.x, muzzle.y, 5}, {2, 2, 0.2f}, "Default");
  Shoot({muzzle.x, muzzle.y, 10});
  EXPECT_TRUE(armPart.records.empty()) << "behind a wall";
  EXPECT_NEAR(weapon.DamageData()->NormalPoint.z, 4.9f, 1e-3f);
}

// The kill that moves the player on refills the weapon inside TakeDamage; that refill must stand.
TEST_F(Range, TheRoundIsSpentBeforeTheHitReachesItsTarget) {
  test::DamageProbe& enemy = Target("Enemy", {0, 0.05f, 10}, false);
  auto& ammo = test::StatOf(weapon, WeaponStatType::CurrentAmmo);
  ammo.SetValue(5);
  float seenAmmo = 0;
  // Runs inside Attack, before Shoot returns. With 5 rounds it sees 4; were the round taken
  // afterwards, the refill would end one below MaxAmmo.
  enemy.onHit = [&] {
    seenAmmo = ammo.Value();
    weapon.Reload();
  };
  const glm::vec3 muzzle = Muzzle();
  Shoot({muzzle.x, muzzle.y, 10});
  EXPECT_EQ(seenAmmo, 4);
  EXPECT_EQ(ammo.Value(), weapon.Stats().GetStatValue(WeaponStatType::MaxAmmo)) << "still full";
}

TEST_F(Range, TheLineOfFireRunsFromTheWeaponsRootAndRecordsNothing) {
  const glm::vec3 muzzle = Muzzle();
  const glm::vec3 root = facade.object().transform().position();
  // Centred on the root's height, because the check takes its direction from muzzle to aim point
  // but starts the ray at the root.
  test::DamageProbe& enemy = Target("Enemy", {root.x, root.y, 10}, false);
  const game::DamageData before = *weapon.DamageData();
  // Aimed from the muzzle's height, the line runs from the root parallel to that aim: onto the enemy.
  EXPECT_TRUE(weapon.CanShootRaycastCheck({muzzle.x, muzzle.y, 10}));
  EXPECT_FALSE(weapon.CanShootRaycastCheck({muzzle.x, muzzle.y + 10, 10})) << "over it";
  Box("Wall", {root.x, root.y, 5}, {2, 2, 0.2f}, "Default");
  EXPECT_FALSE(weapon.CanShootRaycastCheck({muzzle.x, muzzle.y, 10})) << "a wall is not damageable";
  EXPECT_FALSE(weapon.CanShootRaycastCheck(muzzle)) << "no direction, no line";
  EXPECT_TRUE(enemy.records.empty());
  EXPECT_EQ(weapon.DamageData()->NormalPoint, before.NormalPoint);
  EXPECT_EQ(weapon.Stats().GetStatValue(WeaponStatType::CurrentAmmo), 100);
}

TEST_F(Range, AShotFromTheCameraRunsThroughTheScreenCentreWhateverTheTarget) {
  world.camera->transform().SetLocalPositionAndRotation(
      {2, 1.5f, -1}, glm::angleAxis(glm::radians(10.0f), glm::vec3(0, 1, 0)));
  Box("Wall", {0, 0, 20}, {100, 100, 1}, "Default");
  // The aim point lies far to the side of and below the camera's centre ray, so a shot that used
  // it would fail the direction check by a wide margin.
  weapon.Attack({-50, -50, 20}, &shooter, true);
  const glm::vec3 point = weapon.DamageData()->NormalPoint;
  const glm::vec3 eye = world.camera->transform().position();
  const glm::vec3 along = glm::normalize(point - eye);
  // A dot product above 1 - 1e-5 allows about 0.26 degrees; ignoring the camera's 10 degree turn
  // would give about 0.985 and fail.
  EXPECT_GT(glm::dot(along, world.camera->transform().forward()), 1 - 1e-5f);
  EXPECT_NEAR(point.z, 19.5f, 1e-3f);
  EXPECT_EQ(weapon.DamageData()->DamageFromPoint, Muzzle()) << "the muzzle, also from the camera";
}

// Two independent draws in [-s, s] turn the shot about the world x axis, then about the world up axis.
TEST_F(Range, TheSpreadStaysWithinTheSprayAngleOnBothAxes) {
  const float spray = 3;
  test::StatOf(weapon, WeaponStatType::SprayAngle).SetValue(spray);
  const glm::vec3 muzzle = Muzzle();
  // At 3 degrees the shot drifts about 2.6 units over this distance, far inside the wall's edges,
  // so each of the 300 shots lands and rewrites the point.
  Box("Wall", {0, 0, 50}, {200, 200, 1}, "Default");
  float widestYaw = 0, widestPitch = 0;
  for (int i = 0; i < 300; ++i) {
    Shoot({muzzle.x, muzzle.y, 50});
    const glm::vec3 d = glm::normalize(weapon.DamageData()->NormalPoint - muzzle);
    // Tilting +Z by p about x and then turning it by y about up gives (cos p sin y, -sin p, cos p
    // cos y), so atan2 recovers the turn and asin the tilt.
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(std::asin(-d.y));
    ASSERT_LE(std::abs(yaw), spray + 1e-3f);
    ASSERT_LE(std::abs(pitch), spray + 1e-3f);
    widestYaw = std::max(widestYaw, std::abs(yaw));
    widestPitch = std::max(widestPitch, std::abs(pitch));
  }
  // The bounds above would also pass with no spread at all; here the widest of 300 draws must
  // exceed 2.7 of the 3 degrees.
  EXPECT_GT(widestYaw, 0.9f * spray);
  EXPECT_GT(widestPitch, 0.9f * spray);

  // Along the world x axis the tilt about x does nothing: the shot keeps its height.
  facade.object().transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  Box("Side", {50, 0, 0}, {1, 200, 200}, "Default");
  // Taken after the turn, because rotating the weapon has moved the muzzle.
  const glm::vec3 side = Muzzle();
  for (int i = 0; i < 50; ++i) {
    Shoot(side + glm::vec3(50, 0, 0));
    ASSERT_NEAR(weapon.DamageData()->NormalPoint.y, side.y, 1e-3f);
  }
}

TEST_F(Range, TheBulletFliesAlongTheShotAtItsSpeedAndStopsWhereItStrikes) {
  const glm::vec3 muzzle = Muzzle();
  Box("Wall", {0, 0, 6}, {10, 10, 0.2f}, "Default");
  Shoot({muzzle.x, muzzle.y, 10});
  engine::Object* bullet = nullptr;
  for (engine::Object* o : world.level->rootObjects())
    if (o->name().starts_with("BulletMuzzle")) bullet = o;
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->transform().position(), muzzle);
  auto* body = bullet->GetComponent<engine::physics::RigidBody>();
  const float speed = facade.Config->MuzzleConfig->Speed;
  EXPECT_NEAR(body->velocity().z, speed, 1e-3f) << "an impulse of direction × speed on 1 kg";
  EXPECT_NEAR(glm::length(body->velocity()), speed, 1e-3f);

  // Stops early once the body turns kinematic, the sign of a strike; 64 steps are one second at
  // most.
  for (int i = 0; i < 64 && !body->isKinematic(); ++i) world.Step();
  ASSERT_TRUE(body->isKinematic()) << "stopped by the wall";
  const glm::vec3 stopped = bullet->transform().position();
  EXPECT_NEAR(stopped.z, 5.9f, 0.2f);
  world.Step(10);
  // A stopped bullet must not drift, hence exact equality after ten more steps.
  EXPECT_EQ(bullet->transform().position(), stopped);
}

TEST_F(Range, ATargetAtTheMuzzleLaunchesTheBulletWithoutAPush) {
  Shoot(Muzzle());
  engine::Object* bullet = nullptr;
  for (engine::Object* o : world.level->rootObjects())
    if (o->name().starts_with("BulletMuzzle")) bullet = o;
  ASSERT_NE(bullet, nullptr);
  // Normalising the zero direction would give NaN, which compares unequal to zero, so this also
  // catches a division by zero length.
  EXPECT_EQ(bullet->GetComponent<engine::physics::RigidBody>()->velocity(), glm::vec3(0.0f));
  EXPECT_EQ(weapon.Stats().GetStatValue(WeaponStatType::CurrentAmmo), 99);
}

}  // namespace
