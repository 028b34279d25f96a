/*
 * Checks the rules for when a weapon may fire and what firing, reloading and overriding do to its
 * stats. A weapon can attack when its fire-rate timer has run out and its rounded ammunition is
 * above zero, and the tests hold one condition fixed while they vary the other. Stepping the
 * world's loop advances the timer, and the caller must ask CheckCanAttack before Attack, which
 * spends a round regardless. The stats are live values that the tests overwrite right after
 * creating the weapon, before any frame has run.
 */
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/rx/alloc_probe.h"
#include "tests/game/weapons/weapon_world.h"

namespace {

using game::WeaponStatType;

// fireRate is the wait between shots and dt the length of a frame, both in seconds. The expected
// gap is the frames needed to use up the wait plus one: 0.25 / 0.0625 = 4, so a shot every fifth
// frame. With no wait, only that one frame is left.
struct FireRateCase {
  const char* name;
  float fireRate;
  float dt;
  int framesBetweenShots;
};
// GoogleTest prints a parameter through this overload, so a failure shows the case's name in place
// of raw bytes.
void PrintTo(const FireRateCase& c, std::ostream* os) { *os << c.name; }

struct FireRate : ::testing::TestWithParam<FireRateCase> {};

// The trigger is held down: a shot in every frame in which the weapon is ready, after its tick.
TEST_P(FireRate, ShotsComeOneFrameAfterTheTimerRunsOut) {
  const FireRateCase& c = GetParam();
  test::WeaponWorld world;
  game::WeaponFacade& facade = world.Hold(game::WeaponName::MP5);
  game::IWeapon& weapon = *facade.Weapon;
  test::StatOf(weapon, WeaponStatType::FireRate).SetValue(c.fireRate);
  // Enough rounds that ammunition never blocks a shot, which leaves the timer as the only
  // condition.
  test::StatOf(weapon, WeaponStatType::CurrentAmmo).SetValue(1000);
  EXPECT_FALSE(weapon.CheckCanAttack()) << "a new weapon waits, whatever its ammunition";

  std::vector<int> shots;
  // Room for six shots: with a gap of 5, the 30 frames give shots at 5, 10 and so on up to 30.
  for (int frame = 1; frame <= 6 * c.framesBetweenShots; ++frame) {
    world.loop.Step(c.dt);
    // The check follows the step because the tick inside the step is what makes the weapon ready.
    // Asking first would move every shot a frame later.
    if (!weapon.CheckCanAttack()) continue;
    weapon.Attack({0, 0, 10}, nullptr, false);
    shots.push_back(frame);
  }
  ASSERT_GE(shots.size(), 3u);
  EXPECT_EQ(shots[0], c.framesBetweenShots) << "a new weapon counts from its creation";
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], c.framesBetweenShots);
}

INSTANTIATE_TEST_SUITE_P(
    Weapon, FireRate,
    ::testing::Values(FireRateCase{"quarter_second_at_sixteenth_frames_fires_every_fifth", 0.25f, 0.0625f, 5},
                      FireRateCase{"quarter_second_at_eighth_frames_fires_every_third", 0.25f, 0.125f, 3},
                      FireRateCase{"half_second_at_eighth_frames_fires_every_fifth", 0.5f, 0.125f, 5},
                      FireRateCase{"no_wait_fires_every_frame", 0.0f, 0.0625f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct AmmoCase {
  const char* name;
  float currentAmmo;
  bool haveAmmo;
};
void PrintTo(const AmmoCase& c, std::ostream* os) { *os << c.name; }

struct Ammunition : ::testing::TestWithParam<AmmoCase> {};

// Rounded to the nearest integer, halves to the even one.
TEST_P(Ammunition, TheWeaponHasAmmunitionWhileTheRoundedCountIsAboveZero) {
  const AmmoCase& c = GetParam();
  test::WeaponWorld world;
  game::IWeapon& weapon = *world.Hold(game::WeaponName::Colt).Weapon;
  test::StatOf(weapon, WeaponStatType::CurrentAmmo).SetValue(c.currentAmmo);
  EXPECT_EQ(weapon.CheckHaveAmmo(), c.haveAmmo);
  // Readiness is forced by hand, so the ammunition alone decides whether the weapon can attack.
  weapon.SetIsFireRateReadyToAttack(true);
  EXPECT_EQ(weapon.CheckCanAttack(), c.haveAmmo);
}

// Halves go to the even neighbour: 0.5 becomes 0, while 1.5 and 2.5 both become 2. The 0.5 case is
// the one that tells this from rounding halves up, which would give 1 and let the weapon fire.
INSTANTIATE_TEST_SUITE_P(Weapon, Ammunition,
                         ::testing::Values(AmmoCase{"half_rounds_to_none", 0.5f, false},
                                           AmmoCase{"one", 1.0f, true},
                                           AmmoCase{"one_and_a_half_rounds_to_two", 1.5f, true},
                                           AmmoCase{"two_and_a_half_rounds_to_two", 2.5f, true},
                                           AmmoCase{"none", 0.0f, false},
                                           AmmoCase{"below_none", -1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Weapon, EachShotSpendsARoundEvenFromAnEmptyWeaponAndAReloadFillsItToMaxAmmo) {
  test::WeaponWorld world;
  game::IWeapon& weapon = *world.Hold(game::WeaponName::Colt).Weapon;
  auto& current = test::StatOf(weapon, WeaponStatType::CurrentAmmo);
  current.SetValue(1);
  std::vector<float> seen;
  // Subscribing delivers the current value at once, which is why the expected list starts with 1
  // before any shot. The list is declared before the subscription and so outlives the callback
  // that writes to it.
  engine::rx::Subscription watch = current.Subscribe([&](float v) { seen.push_back(v); });

  weapon.Attack({0, 0, 10}, nullptr, false);
  EXPECT_FALSE(weapon.CheckHaveAmmo());
  weapon.Attack({0, 0, 10}, nullptr, false);
  EXPECT_EQ(current.Value(), -1) << "Attack itself does not test the ammunition";
  // Changed on the weapon itself, so the reload is seen to read the live stat and not the
  // configured value.
  test::StatOf(weapon, WeaponStatType::MaxAmmo).SetValue(9);
  weapon.Reload();
  EXPECT_EQ(current.Value(), 9);
  EXPECT_TRUE(weapon.CheckHaveAmmo());
  EXPECT_EQ(seen, (std::vector<float>{1, 0, -1, 9}));
}

TEST(Weapon, AReloadLeavesTheFireRateTimerAndReadinessAlone) {
  test::WeaponWorld world;
  game::IWeapon& weapon = *world.Hold(game::WeaponName::Colt).Weapon;
  test::StatOf(weapon, WeaponStatType::FireRate).SetValue(0.25f);
  // At 0.125 s a frame, a wait of 0.25 s makes the weapon ready on the third frame. The reload
  // falls after the second, so a restarted count would have only one frame behind it at the check.
  world.loop.Step(0.125f);
  world.loop.Step(0.125f);
  weapon.Reload();
  world.loop.Step(0.125f);
  EXPECT_TRUE(weapon.IsFireRateReadyToAttack()) << "the reload did not restart the count";
  weapon.Reload();
  EXPECT_TRUE(weapon.IsFireRateReadyToAttack());
}

TEST(Weapon, OverridesTakeTheFirstEntryOfATypeIgnoreMissingTypesAndLeaveTheSourceAlone) {
  test::WeaponWorld world;
  game::IWeapon& weapon = *world.Hold(game::WeaponName::M4A4).Weapon;
  // Both values are read before the override, as afterwards there would be nothing to compare
  // with.
  const float ammo = weapon.Stats().GetStatValue(WeaponStatType::MaxAmmo);
  const float spray = weapon.Stats().GetStatValue(WeaponStatType::SprayAngle);
  game::WeaponStats overrides;
  // Damage appears twice, and the first entry, 3, must win over 99. SprayAngle repeats the value
  // the weapon already has, and MaxAmmo is left out so that it must stay as it was.
  overrides.Stats = {{WeaponStatType::Damage, 3},
                     {WeaponStatType::FireRate, 0.4f},
                     {WeaponStatType::Damage, 99},
                     {WeaponStatType::SprayAngle, spray}};
  weapon.OverrideStats(overrides);

  EXPECT_EQ(weapon.Stats().GetStatValue(WeaponStatType::Damage), 3);
  EXPECT_EQ(weapon.Stats().GetStatValue(WeaponStatType::FireRate), 0.4f);
  EXPECT_EQ(weapon.Stats().GetStatValue(WeaponStatType::SprayAngle), spray);
  EXPECT_EQ(weapon.Stats().GetStatValue(WeaponStatType::MaxAmmo), ammo) << "no override of that type";
  EXPECT_EQ(weapon.Stats().Stats.size(), 7u) << "nothing added";
  ASSERT_EQ(overrides.Stats.size(), 4u);
  EXPECT_EQ(overrides.Stats[2].Value.Value(), 99) << "the source is unchanged";

  // An empty set changes nothing, and it does not undo the earlier override either: damage stays
  // at 3.
  game::WeaponStats none;
  weapon.OverrideStats(none);
  EXPECT_EQ(weapon.Stats().GetStatValue(WeaponStatType::Damage), 3);
}

// What every character does with the weapon in its hand every frame.
TEST(Weapon, TheFireRateTickAndTheChecksAllocateNothing) {
  test::WeaponWorld world;
  game::IWeapon& weapon = *world.Hold(game::WeaponName::M249).Weapon;
  // One ordinary frame runs before counting starts, so one-time work in the first frame is not
  // charged to the tick.
  world.Step();
  test::AllocationScope scope;
  bool ready = false;
  // The tick is called directly, without the world's loop, so allocations elsewhere in a frame
  // cannot reach the count. While the weapon waits, CheckCanAttack is false and CheckHaveAmmo runs
  // as well, so both checks are covered.
  for (int i = 0; i < 100; ++i) {
    weapon.UpdateFireRate();
    ready = weapon.CheckCanAttack() || weapon.CheckHaveAmmo() || ready;
  }
  EXPECT_EQ(scope.count(), 0u);
  EXPECT_TRUE(ready);
}

}  // namespace
