/*
 * Builds weapons through the world's factory and checks both what a good configuration yields and
 * what bad input does. The first two tests establish that a weapon owns its stats and its hit
 * record, so changing one weapon reaches neither the configuration nor another weapon. The other
 * two separate the kinds of bad input: an unknown name or level still gives a usable weapon and a
 * warning, while a broken template gives null, an error in the log and an empty level. Log output
 * is captured with the console switched off around the calls that are expected to complain.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/data/configs/weapon_config.h"
#include "tests/engine/audio/test_clip.h"
#include "tests/game/weapons/weapon_world.h"

namespace {

using game::WeaponStatType;

// Every configured weapon at every upgrade level, as the weapons systems make them: initialised on
// return, with a copy of that level's stats and a fresh hit record, at the top of the level at its
// template's pose, waiting for its first fire-rate interval.
TEST(WeaponFactory, MakesEveryWeaponAtEveryLevelFromItsConfiguration) {
  test::WeaponWorld world;
  ASSERT_TRUE(world.configs.errors.empty());
  // The loops below check nothing for an empty list, so the count is required first.
  ASSERT_EQ(world.configs.allWeapons->AllWeaponConfigsList.size(), 7u);
  for (const auto& config : world.configs.allWeapons->AllWeaponConfigsList) {
    for (int level = 0; level < config->LevelCount(); ++level) {
      // Names the weapon and level in every failure message from inside the loops.
      SCOPED_TRACE(std::string(game::EnumName(config->Name)) + " level " + std::to_string(level));
      game::WeaponFacade* facade = world.factory().Create(config->Name, level);
      ASSERT_NE(facade, nullptr);
      ASSERT_NE(facade->Weapon, nullptr);
      EXPECT_EQ(facade->Config, config.get());
      EXPECT_EQ(facade->Weapon->WeaponConfig(), config.get());
      EXPECT_EQ(facade->Weapon->UpgradeLevel(), level);

      const game::WeaponStats& authored = config->GetStatsByLevel(level);
      game::WeaponStats& stats = facade->Weapon->Stats();
      // The loop indexes both lists with one counter, so a difference in size has to stop the test
      // here.
      ASSERT_EQ(stats.Stats.size(), authored.Stats.size());
      for (size_t i = 0; i < stats.Stats.size(); ++i) {
        EXPECT_EQ(stats.Stats[i].Type, authored.Stats[i].Type);
        EXPECT_EQ(stats.Stats[i].Value.Value(), authored.Stats[i].Value.Value());
      }
      const float damage = authored.GetStatValue(WeaponStatType::Damage);
      // Writes to the weapon's stat and reads the configuration again: a stat shared between the
      // two would now be one higher there as well.
      stats.GetStat(WeaponStatType::Damage)->Value.SetValue(damage + 1);
      EXPECT_EQ(authored.GetStatValue(WeaponStatType::Damage), damage) << "the asset is never changed";

      const std::shared_ptr<game::DamageData>& record = facade->Weapon->DamageData();
      ASSERT_TRUE(record);
      // The kill force is the one value the new record takes from the configuration here. Damage
      // starts at zero and there is no owner yet.
      EXPECT_EQ(record->KillForce, config->KillForce);
      EXPECT_EQ(record->Damage, 0);
      EXPECT_FALSE(record->Owner);
      EXPECT_FALSE(facade->Weapon->IsFireRateReadyToAttack());

      engine::Object& object = facade->object();
      EXPECT_EQ(&object.scene(), world.level);
      EXPECT_EQ(object.transform().parent(), nullptr);
      EXPECT_EQ(object.transform().localPosition(), glm::vec3(0.0f));
      EXPECT_EQ(object.layer(), world.loop.context().layers.NameToLayer("Effects"));
      ASSERT_NE(facade->Model, nullptr);
      EXPECT_EQ(facade->Model->Transform.Get(), &object.transform());
      ASSERT_TRUE(facade->Model->ShootPoint);
      EXPECT_EQ(facade->Model->ShootPoint->parent(), &object.transform()) << "the muzzle hangs off the root";
      EXPECT_GT(facade->Model->ShootPoint->localPosition().z, 0.1f) << "out along the barrel";
      engine::Destroy(object);
    }
  }
  // The destroyed weapons are counted after a frame has run. Zero then covers every weapon and
  // level made above, including anything they spawned at the top of the level.
  world.Step();
  EXPECT_EQ(world.level->objectCount(), 0u);
}

TEST(WeaponFactory, EachWeaponHasItsOwnRecordAndStats) {
  test::WeaponWorld world;
  // Both weapons come from the same configuration entry, the case in which a shared record or
  // shared stats would show.
  game::WeaponFacade* a = world.factory().Create(game::WeaponName::AWP);
  game::WeaponFacade* b = world.factory().Create(game::WeaponName::AWP);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->Weapon, b->Weapon);
  EXPECT_NE(a->Weapon->DamageData(), b->Weapon->DamageData());
  test::StatOf(*a->Weapon, WeaponStatType::CurrentAmmo).SetValue(0);
  EXPECT_TRUE(b->Weapon->CheckHaveAmmo());
}

// The name and the level come from the save record, which is outside input.
TEST(WeaponFactory, AnUnknownNameOrLevelFallsBackWithAWarning) {
  test::WeaponWorld world;
  engine::log::Capture cap;
  engine::log::SetConsoleEnabled(false);
  // The bad name comes with a valid level, to show that the two fall back separately: the weapon
  // becomes the Colt but level 1 is kept.
  game::WeaponFacade* unknown = world.factory().Create(static_cast<game::WeaponName>(42), 1);
  game::WeaponFacade* high = world.factory().Create(game::WeaponName::Deagle, 99);
  game::WeaponFacade* low = world.factory().Create(game::WeaponName::Deagle, -3);
  // Back on before the first ASSERT, which returns from the test on failure and would leave the
  // console off for the tests after it.
  engine::log::SetConsoleEnabled(true);

  ASSERT_TRUE(unknown && high && low);
  EXPECT_EQ(unknown->Config->Name, game::WeaponName::Colt) << "the first configured weapon";
  EXPECT_EQ(unknown->Weapon->UpgradeLevel(), 1);
  // Levels count from zero, so 99 is brought down to LevelCount() - 1, and -3 below is brought up
  // to 0.
  const int last = high->Config->LevelCount() - 1;
  EXPECT_EQ(high->Weapon->UpgradeLevel(), last);
  EXPECT_EQ(high->Weapon->Stats().GetStatValue(WeaponStatType::Damage),
            high->Config->GetStatsByLevel(last).GetStatValue(WeaponStatType::Damage));
  EXPECT_EQ(low->Weapon->UpgradeLevel(), 0);
  // The doubled space is where the weapon's name would stand, since 42 has none.
  EXPECT_TRUE(cap.Contains(engine::log::Level::Warning, "no configuration of weapon  (42); making Colt"));
  EXPECT_TRUE(cap.Contains(engine::log::Level::Warning,
                           "Deagle has no upgrade level 99; using level " + std::to_string(last)));
  EXPECT_TRUE(cap.Contains(engine::log::Level::Warning, "Deagle has no upgrade level -3; using level 0"));
  EXPECT_FALSE(cap.Contains(engine::log::Level::Error, "")) << "nothing failed";
}

TEST(WeaponFactory, ATemplateThatIsNoWeaponIsReportedAndLeavesNothingBehind) {
  test::WeaponWorld world;
  test::ClipFolder folder;
  // Each case gets further than the one before: unreadable text, a missing component, a muzzle
  // field that is null, and finally a complete weapon whose root is absent from the inject list.
  // The error field is a fragment the logged error has to contain.
  struct Case {
    const char* name;
    std::string json;
    const char* error;
  } cases[] = {
      {"not a file", "", "cannot create"},
      {"no builder",
       R"({"object": {"name": "Stick", "components": [{"type": "WeaponFacade"}]}, "inject": ["Stick"]})",
       "needs a WeaponBuilder and a WeaponFacade"},
      {"no muzzle",
       R"({"object": {"name": "Stick", "components": [{"type": "WeaponBuilder", "_shootPoint": null},
          {"type": "WeaponFacade"}]}, "inject": ["Stick"]})",
       "field '_shootPoint' is not set"},
      {"facade not injected", R"({"object": {"name": "Stick", "components": [
          {"type": "WeaponBuilder", "_shootPoint": "Stick/Tip"}, {"type": "WeaponFacade"}],
          "children": [{"name": "Tip"}]}})",
       "does not list its root object for injection"},
  };
  // A reference into the world's own configuration, so the template set in the loop is what the
  // factory reads. The authored path is kept and put back at the end.
  game::WeaponConfig& colt = *world.configs.allWeapons->GetWeaponConfig(game::WeaponName::Colt);
  const std::string authored = colt.Template;
  int n = 0;
  for (const Case& c : cases) {
    // One file per case: the loader keeps each template it has read.
    const std::string file = "stick_" + std::to_string(n++) + ".json";
    // An empty json field stands for the first case and is written as a lone brace, a file that
    // exists but does not parse.
    colt.Template = folder.Text(file, c.json.empty() ? "{" : c.json);
    engine::log::Capture cap;
    engine::log::SetConsoleEnabled(false);
    // EXPECT and not ASSERT, so that a failing case still reaches the line that turns the console
    // on again and the remaining cases run.
    EXPECT_EQ(world.factory().Create(game::WeaponName::Colt), nullptr) << c.name;
    engine::log::SetConsoleEnabled(true);
    EXPECT_TRUE(cap.Contains(engine::log::Level::Error, c.error)) << c.name;
    // No frame is stepped before this count, so whatever was half built must already be gone when
    // Create returns.
    EXPECT_EQ(world.level->objectCount(), 0u) << c.name;
  }
  colt.Template = authored;
}

}  // namespace
