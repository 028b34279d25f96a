/*
 * Fires three shots from each configured weapon at each of its levels in a loaded level scene and
 * compares what the target received with the authored stats. One target and one probe serve the
 * whole run, while each weapon is held, placed at the shooter, fired and destroyed in turn.
 * Stepping the world advances the fire-rate timer, and the test attacks only when the weapon
 * reports that it can. Bullets are root objects of the level, counted once at the end.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/data/configs/weapon_config.h"
#include "tests/game/weapons/damage_probe.h"
#include "tests/game/weapons/weapon_world.h"

namespace {

using game::WeaponStatType;

// Every weapon at every upgrade level, made from its configuration in the first authored level, fires
// down the arena with its own stats (spread and fire rate included) at a target standing in front of the
// far wall, over the cover.
TEST(WeaponInALevel, EveryWeaponAtEveryLevelFiresAndHitsWithItsOwnStats) {
  test::WeaponWorld world;
  world.UseAuthoredLevel("Level_1");
  const glm::vec3 hand{0, 2.6f, 0};
  engine::Object& target = world.level->CreateObject("Target");
  target.transform().SetPosition({0, 2.6f, 18});
  target.SetLayer(world.loop.context().layers.NameToLayer("Enemy"));
  // Half the 0.5 depth puts the near face at 18 - 0.25 = 17.75, the z expected of each hit.
  target.AddComponent<engine::physics::BoxCollider>().SetSize({3, 3, 0.5f});
  target.AddComponent<engine::physics::RigidBody>().SetKinematic(true);
  test::DamageProbe& probe = target.AddComponent<test::DamageProbe>();
  engine::Object& shooter = world.level->CreateObject("Shooter");

  for (const auto& config : world.configs.allWeapons->AllWeaponConfigsList) {
    for (int level = 0; level < config->LevelCount(); ++level) {
      SCOPED_TRACE(std::string(game::EnumName(config->Name)) + " level " + std::to_string(level));
      game::WeaponFacade& facade = world.Hold(config->Name, level);
      facade.object().transform().SetParent(&shooter.transform());
      facade.object().transform().SetLocalPosition(hand);
      game::IWeapon& weapon = *facade.Weapon;
      const game::WeaponStats& authored = config->GetStatsByLevel(level);
      // The probe outlives each weapon, so hits left from the previous one would satisfy the loop
      // below before a shot is fired.
      probe.records.clear();
      probe.seen.clear();

      const int shots = 3;
      int frames = 0;
      // 400 frames at 1/64 s allow 6.25 s for three shots. The size test comes first, so on
      // success frames counts exactly the steps taken.
      while (static_cast<int>(probe.seen.size()) < shots && frames++ < 400) {
        world.Step();
        if (weapon.CheckCanAttack()) weapon.Attack(target.transform().position(), &shooter, false);
      }
      ASSERT_EQ(probe.seen.size(), static_cast<size_t>(shots));
      for (const game::DamageData& hit : probe.seen) {
        EXPECT_EQ(hit.Damage, authored.GetStatValue(WeaponStatType::Damage));
        EXPECT_EQ(hit.KillForce, config->KillForce);
        EXPECT_EQ(hit.Owner.Get(), &shooter);
        EXPECT_NEAR(hit.NormalPoint.z, 17.75f, 0.02f) << "on the face toward the shooter";
      }
      EXPECT_EQ(weapon.Stats().GetStatValue(WeaponStatType::CurrentAmmo),
                authored.GetStatValue(WeaponStatType::CurrentAmmo) - shots);
      const float interval = authored.GetStatValue(WeaponStatType::FireRate);
      // Three full intervals are expected, so the wait before the first shot counts too: an
      // interval of 0.125 s needs at least 24 frames.
      EXPECT_GE(frames * test::WeaponWorld::kDt, interval * shots) << "no faster than the fire rate";
      engine::Destroy(facade.object());
    }
  }
  world.Step(200);
  int left = 0;
  for (engine::Object* o : world.level->rootObjects()) left += o->name().starts_with("BulletMuzzle");
  EXPECT_EQ(left, 0) << "every bullet is gone 2 s after its shot";
}

}  // namespace
