/*
 * Checks how a weapon configuration answers questions about its upgrade levels and which content
 * it reports as broken. WeaponDoc builds a complete document in memory, Read passes it through the
 * real ReadConfig, and WithLevels joins the two for tests that need only a number of levels.
 * Damage is ten times the level index, so the damage that comes back shows which level was picked.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "game/data/configs/config_loader.h"
#include "game/data/configs/weapon_config.h"

namespace {

// A weapon whose level i has Damage i * 10, as a file holds it.
nlohmann::json WeaponDoc(int count) {
  nlohmann::json levels = nlohmann::json::array();
  // The nested braces make each level an array holding one stat object. Level 0 has Damage 0,
  // level 1 has 10 and level 2 has 20.
  for (int i = 0; i < count; ++i) levels.push_back({{{"Type", "Damage"}, {"Value", i * 10}}});
  return {{"Name", "Deagle"},
          {"AnimId", 0},
          {"NameLocalizeTerm", ""},
          {"Template", ""},
          {"MuzzleConfig", "configs/bullets/Bullet.json"},
          {"_stats", levels},
          {"AdditionalStatsForEnemies", nlohmann::json::array()},
          {"KillForce", 5},
          {"Position", {0, 0, 0}},
          {"Rotation", {0, 0, 0, 1}},
          {"Scale", {1, 1, 1}},
          {"ShootSoundTemplate", ""},
          {"ReloadSoundTemplate", ""},
          {"MuzzleEffect", ""},
          {"Icon", ""},
          {"GoldPrice", 0}};
}

// Read the way the loader reads it; the errors it reports go to `errors`.
game::WeaponConfig Read(const nlohmann::json& doc, std::vector<std::string>* errors = nullptr) {
  // The root folder must hold the bullet file that WeaponDoc names, since reading MuzzleConfig
  // loads it.
  game::ConfigLoader loader(HC_FIXTURES_DIR "/data/broken");
  game::WeaponConfig config;
  engine::log::SetConsoleEnabled(false);  // the one-level stat lists are incomplete on purpose
  game::ReadConfig(loader, engine::io::Reader(doc, "w.json"), config);
  engine::log::SetConsoleEnabled(true);
  // Copied out because the loader, which owns the list, is gone when this function returns.
  if (errors) *errors = loader.errors();
  return config;
}

// The count must be at least 1, as reading a weapon without levels throws.
game::WeaponConfig WithLevels(int count) { return Read(WeaponDoc(count)); }

float Damage(const game::WeaponStats& s) { return s.GetStatValue(game::WeaponStatType::Damage); }

TEST(WeaponConfigLevels, UpgradesOverLevelAndCount) {
  struct Case {
    int level;
    int count;
    bool haveUpgrade;
    float nextDamage;
  };
  // An upgrade exists when level + 1 is a configured index: level 1 of 3 leads to index 2 with
  // damage 20, while level 2 of 3 leads nowhere and gives stats with damage 0. Level -1 of 3 also
  // shows 0, but there it is the real damage of level 0, so haveUpgrade tells the two apart.
  const Case cases[] = {
      {0, 1, false, 0}, {0, 3, true, 10}, {1, 3, true, 20}, {2, 3, false, 0},
      {3, 3, false, 0}, {-1, 3, true, 0}, {0, 2, true, 10}, {1, 2, false, 0},
  };
  for (const Case& c : cases) {
    const game::WeaponConfig w = WithLevels(c.count);
    EXPECT_EQ(w.HaveUpgrade(c.level), c.haveUpgrade) << c.level << " of " << c.count;
    EXPECT_EQ(Damage(w.GetNextStatsByLevel(c.level)), c.nextDamage) << c.level << " of " << c.count;
  }
}

TEST(WeaponConfigLevels, ALevelOutsideTheConfiguredOnesIsClampedWithAWarning) {
  const game::WeaponConfig w = WithLevels(3);
  // Created after the weapon is read, because the missing stats reported during reading would
  // otherwise be in the capture and break the check for no entries.
  engine::log::Capture cap;
  EXPECT_EQ(Damage(w.GetStatsByLevel(1)), 10.0f);
  EXPECT_TRUE(cap.entries().empty());
  engine::log::SetConsoleEnabled(false);
  // With three levels, 7 is brought down to 2 (damage 20) and -2 up to 0 (damage 0). Since a
  // missing stat would read 0 as well, the warning is what proves that level 0 was used.
  EXPECT_EQ(Damage(w.GetStatsByLevel(7)), 20.0f);
  EXPECT_EQ(Damage(w.GetStatsByLevel(-2)), 0.0f);
  engine::log::SetConsoleEnabled(true);
  EXPECT_TRUE(cap.Contains(engine::log::Level::Warning, "Deagle: no upgrade level 7, using level 2"));
  EXPECT_TRUE(cap.Contains(engine::log::Level::Warning, "Deagle: no upgrade level -2, using level 0"));
}

TEST(WeaponConfigLevels, ANewConfigurationHasKillForceFiveAndZeroesElsewhere) {
  const game::WeaponConfig w;
  EXPECT_EQ(w.KillForce, 5.0f);
  EXPECT_EQ(w.Name, game::WeaponName::Colt);
  EXPECT_EQ(w.AnimId, 0);
  EXPECT_EQ(w.GoldPrice, 0);
  EXPECT_EQ(w.Position, glm::vec3(0.0f));
  // A scale of 0 is one the reading check refuses, so a usable weapon has to get its scale from
  // its file.
  EXPECT_EQ(w.Scale, glm::vec3(0.0f));
  EXPECT_EQ(w.LevelCount(), 0);
}

TEST(WeaponConfigChecks, AScaleThatHidesTheWeaponIsReportedWithFileAndField) {
  struct Case {
    const char* name;
    nlohmann::json scale;
    bool reported;
  };
  // A negative part only mirrors the model and is accepted. Infinity is placed straight into the
  // document, since JSON text has no way to write it.
  const Case cases[] = {
      {"whole", {1, 1, 1}, false},
      {"mirrored", {-1, 1, 1}, false},
      {"flat in y", {1, 0, 1}, true},
      {"all zero", {0, 0, 0}, true},
      {"infinite", {1, 1, std::numeric_limits<double>::infinity()}, true},
  };
  for (const Case& c : cases) {
    nlohmann::json doc = WeaponDoc(1);
    doc["Scale"] = c.scale;
    std::vector<std::string> errors;
    Read(doc, &errors);
    // The document has only Damage, so reports of the other stats are expected and removed;
    // whatever remains must match exactly.
    std::erase_if(errors, [](const std::string& e) { return e.find("missing stat") != std::string::npos; });
    const std::vector<std::string> expected = {
        "w.json: /Scale: each part of the scale must be a finite number other than 0"};
    EXPECT_EQ(errors, c.reported ? expected : std::vector<std::string>{}) << c.name;
  }
}

// This list may be absent, unlike a field such as NameLocalizeTerm, whose absence throws.
TEST(WeaponConfigChecks, NoListOfEnemyOverridesReadsAsNone) {
  nlohmann::json doc = WeaponDoc(1);
  doc.erase("AdditionalStatsForEnemies");
  EXPECT_TRUE(Read(doc).AdditionalStatsForEnemies.Stats.empty());
}

}  // namespace
