/*
 * Checks the stat lists that weapons and characters carry: finding a stat by type, changing it,
 * telling subscribers, and turning it into the number the shop shows. A stat is found by walking
 * the list, so a missing type and a repeated type both need a defined result. Deep copies are
 * tested because play changes a weapon's stats while the configured ones must stay as they were.
 * The last test covers the empty hit record.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/damage_data.h"
#include "game/data/stats/character_stats.h"
#include "game/data/stats/weapon_stats.h"
#include "game/tools/game_extensions.h"
#include "game/tools/round_to_int.h"

namespace {

using game::WeaponStatType;

// Keeps the given order and any repeated type, which the tests on duplicates depend on.
game::WeaponStats Stats(std::initializer_list<std::pair<WeaponStatType, float>> values) {
  game::WeaponStats s;
  for (auto [type, value] : values) s.Stats.emplace_back(type, value);
  return s;
}

TEST(StatContainers, AMissingStatReadsZeroAndIgnoresWrites) {
  game::WeaponStats s = Stats({{WeaponStatType::Damage, 10}});
  EXPECT_EQ(s.GetStat(WeaponStatType::SprayAngle), nullptr);
  EXPECT_EQ(s.GetStatValue(WeaponStatType::SprayAngle), 0.0f);
  s.SetStatValue(WeaponStatType::SprayAngle, 1);
  s.IncreaseStatValue(WeaponStatType::SprayAngle, 1);
  s.DecreaseStatValue(WeaponStatType::SprayAngle, 1);
  // The three writes above must not add the missing stat to the list.
  ASSERT_EQ(s.Stats.size(), 1u);
  EXPECT_EQ(s.GetStatValue(WeaponStatType::Damage), 10.0f);
}

TEST(StatContainers, TheFirstOfATypeIsTheOneUsed) {
  game::WeaponStats s = Stats({{WeaponStatType::Damage, 10}, {WeaponStatType::Damage, 99}});
  EXPECT_EQ(s.GetStat(WeaponStatType::Damage), &s.Stats[0]);
  s.IncreaseStatValue(WeaponStatType::Damage, 5);
  s.DecreaseStatValue(WeaponStatType::Damage, 1);
  // 10 + 5 - 1 = 14 in the first entry, while the second keeps its 99.
  EXPECT_EQ(s.Stats[0].Value.Value(), 14.0f);
  EXPECT_EQ(s.Stats[1].Value.Value(), 99.0f);
}

TEST(StatContainers, WritesNotifyOnlyRealChangesAndHaveNoFloor) {
  game::CharacterStats s;
  s.Stats.emplace_back(game::CharacterStatType::CurrentHp, 10.0f);
  std::vector<float> seen;
  auto sub =
      s.GetStat(game::CharacterStatType::CurrentHp)->Value.Subscribe([&](float v) { seen.push_back(v); });
  s.SetStatValue(game::CharacterStatType::CurrentHp, 10);
  s.IncreaseStatValue(game::CharacterStatType::CurrentHp, 0);
  s.DecreaseStatValue(game::CharacterStatType::CurrentHp, 25);
  // Subscribing delivers the current 10 at once. Setting 10 again and adding 0 change nothing and
  // stay silent; taking 25 away gives -15, which is passed on without being raised to 0. Code that
  // needs a lower limit has to apply it itself.
  EXPECT_EQ(seen, (std::vector<float>{10, -15}));
}

TEST(StatContainers, TheShopShowsShotsPerEighteenSecondsForFireRate) {
  const game::WeaponStats s = Stats({{WeaponStatType::FireRate, 0.5f}, {WeaponStatType::Damage, 12}});
  // The wait between shots is turned into a rate: 18 / 0.5 = 36. Other stats are shown as they
  // are, and a missing one shows 0.
  EXPECT_FLOAT_EQ(s.GetStatForViewValue(WeaponStatType::FireRate), 36.0f);
  EXPECT_FLOAT_EQ(s.GetStatForViewValue(WeaponStatType::Damage), 12.0f);
  EXPECT_EQ(s.GetStatForViewValue(WeaponStatType::MaxAmmo), 0.0f);
  EXPECT_EQ(Stats({}).GetStatForViewValue(WeaponStatType::FireRate), 0.0f);
  EXPECT_EQ(Stats({{WeaponStatType::FireRate, 0.0f}}).GetStatForViewValue(WeaponStatType::FireRate), 0.0f)
      << "no wait between shots shows 0, not infinity";
  // What the shop's rows show: 0.2 s between shots reads 90; halves go to the even neighbour.
  EXPECT_EQ(game::RoundToInt(
                Stats({{WeaponStatType::FireRate, 0.2f}}).GetStatForViewValue(WeaponStatType::FireRate)),
            90);
  EXPECT_EQ(
      game::RoundToInt(Stats({{WeaponStatType::Damage, 2.5f}}).GetStatForViewValue(WeaponStatType::Damage)),
      2);
}

// What a weapon does on init: its own copy of the configured level, so play never changes the asset.
TEST(StatContainers, ADeepCopySharesNothingAndCarriesNoSubscribers) {
  const game::WeaponStats configured =
      Stats({{WeaponStatType::CurrentAmmo, 30}, {WeaponStatType::MaxAmmo, 30}});
  int heard = 0;
  auto sub = configured.Stats[0].Value.Subscribe([&](float) { ++heard; });
  game::WeaponStats own;
  own.Stats = game::GameExtensions::DeepCopy(configured.Stats);
  // Lowers the copy from 30 to 29. Had the value or its subscribers been shared, the configured 30
  // would drop and heard would reach 2.
  own.DecreaseStatValue(WeaponStatType::CurrentAmmo, 1);
  EXPECT_EQ(own.GetStatValue(WeaponStatType::CurrentAmmo), 29.0f);
  EXPECT_EQ(configured.GetStatValue(WeaponStatType::CurrentAmmo), 30.0f);
  EXPECT_EQ(heard, 1) << "only the push at subscribe time";
  EXPECT_EQ(own.Stats[0].Value.subscriberCount(), 0u);
}

TEST(StatContainers, AHitRecordStartsEmptyAndIsNotSerialisable) {
  const game::DamageData hit;
  EXPECT_EQ(hit.BodyPartType, game::BodyPartType::Spline1);
  EXPECT_EQ(hit.Damage, 0.0f);
  EXPECT_EQ(hit.KillForce, 0.0f);
  EXPECT_FALSE(hit.Owner);
  EXPECT_FALSE(hit.HittedRb);
  EXPECT_EQ(hit.NormalPoint, glm::vec3(0.0f));
  // The hit record is excluded from serialisation, while a list of weapon stats is allowed.
  EXPECT_FALSE(game::kIsSerializable<game::DamageData>);
  EXPECT_TRUE(game::kIsSerializable<std::vector<game::WeaponStat>>);
}

}  // namespace
