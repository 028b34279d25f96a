/*
 * Checks how the loaded configurations answer a lookup: a weapon or enemy by its name, the damage
 * factor of a body part, and a random hit or death sound. The weapon and enemy lists are built by
 * hand, while Characters parses a small JSON document through the real ReadConfig. Lookups that
 * find nothing give null, or a factor of 0, so callers must test the pointer before they use it.
 */
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "game/data/configs/all_enemies_config.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/data/configs/characters/all_characters_config.h"
#include "game/data/configs/config_loader.h"

namespace {

TEST(ConfigLookups, TheFirstMatchWinsAndAMissingOneIsNull) {
  game::AllWeaponsConfig weapons;
  // MP5 is listed twice with prices 2 and 3, so the price tells which entry the lookup returned.
  for (auto [name, price] : {std::pair{game::WeaponName::Colt, 1}, std::pair{game::WeaponName::MP5, 2},
                             std::pair{game::WeaponName::MP5, 3}}) {
    auto w = std::make_shared<game::WeaponConfig>();
    w->Name = name;
    w->GoldPrice = price;
    weapons.AllWeaponConfigsList.push_back(w);
  }
  ASSERT_NE(weapons.GetWeaponConfig(game::WeaponName::MP5), nullptr);
  EXPECT_EQ(weapons.GetWeaponConfig(game::WeaponName::MP5)->GoldPrice, 2);
  EXPECT_EQ(weapons.GetWeaponConfig(game::WeaponName::AWP), nullptr);
  EXPECT_EQ(game::AllWeaponsConfig{}.GetWeaponConfig(game::WeaponName::Colt), nullptr);

  game::AllEnemiesConfig enemies;
  for (auto [type, builder] :
       {std::pair{game::EnemyType::Police_1, "a"}, std::pair{game::EnemyType::Police_1, "b"}}) {
    auto e = std::make_shared<game::EnemyConfig>();
    e->Type = type;
    e->TemplateBuilder = builder;
    enemies.EnemeisConfigs.push_back(e);
  }
  ASSERT_NE(enemies.GetEnemyConfig(game::EnemyType::Police_1), nullptr);
  EXPECT_EQ(enemies.GetEnemyConfig(game::EnemyType::Police_1)->TemplateBuilder, "a");
  EXPECT_EQ(enemies.GetEnemyConfig(game::EnemyType::Swat_1), nullptr);
}

// Both arguments are pasted into the document as raw JSON, so each must be a whole array: "[]"
// gives an empty list. Missing factors are only reported to the loader, and the configuration is
// still returned.
game::AllCharactersConfig Characters(const std::string& hits, const std::string& killed) {
  const nlohmann::json doc = nlohmann::json::parse(R"({"BodyPartsDamageScale": {"Head": 3, "Hand": 0.5},
      "HitBloodEffect": "", "_hitsSounds": )" + hits +
                                                   R"(, "_killedSounds": )" + killed + "}");
  game::ConfigLoader loader(HC_FIXTURES_DIR "/data/broken");
  game::AllCharactersConfig out;
  engine::log::SetConsoleEnabled(false);  // most factors are missing on purpose
  game::ReadConfig(loader, engine::io::Reader(doc, "c.json"), out);
  engine::log::SetConsoleEnabled(true);
  return out;
}

TEST(ConfigLookups, APartWithoutAFactorTakesNoDamage) {
  const game::AllCharactersConfig c = Characters("[]", "[]");
  EXPECT_EQ(c.GetBodyDamageScale(game::BodyPartType::Head), 3.0f);
  EXPECT_EQ(c.GetBodyDamageScale(game::BodyPartType::Foot), 0.0f);
}

TEST(ConfigLookups, RandomSoundsComeFromTheirListOrAreMissing) {
  engine::Loop loop;
  // A fixed seed makes the draws below the same on each run.
  loop.context().random.Seed(7);
  const game::AllCharactersConfig empty = Characters("[]", "[]");
  EXPECT_EQ(empty.GetRandomHitSound(), nullptr);
  EXPECT_EQ(empty.GetRandomKilledSound(), nullptr);

  const game::AllCharactersConfig c = Characters(R"(["h1", "h2", "h3"])", R"(["k1"])");
  std::set<std::string> hits;
  // With 200 draws from three sounds, missing one is practically impossible. The dereference
  // relies on the list not being empty.
  for (int i = 0; i < 200; ++i) hits.insert(*c.GetRandomHitSound());
  EXPECT_EQ(hits, (std::set<std::string>{"h1", "h2", "h3"}));
  EXPECT_EQ(*c.GetRandomKilledSound(), "k1");
}

}  // namespace
