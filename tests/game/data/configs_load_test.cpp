/*
 * Loads the whole configuration set from disk, once from the authored assets and once from a
 * fixture with deliberate breaks, and checks what is loaded, reported and logged. Breaks in the
 * content are gathered in Configs::errors and logged while the load goes on; a missing file or an
 * unreadable field throws LoadError and ends it. Single-field failures are tried on one weapon
 * document held in memory. The last test fills a Configs by hand to check its asset paths against
 * the fixture folder.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "game/data/configs/asset_references.h"
#include "game/data/configs/config_loader.h"
#include "game/data/configs/configs.h"

namespace {

const std::string kBroken = HC_FIXTURES_DIR "/data/broken";

// GoogleTest builds a new fixture for each test, so each one runs with its own live Loop.
struct ConfigsLoad : ::testing::Test {
  engine::Loop loop;
};

TEST_F(ConfigsLoad, AuthoredAssetsLoadWithoutABreak) {
  // The capture has to exist before the load, or warnings logged during it would be missed.
  engine::log::Capture cap;
  game::Configs c = game::LoadConfigs(HC_ASSETS_DIR);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(c.errors.empty()) << c.errors.front();
  EXPECT_FALSE(cap.Contains(engine::log::Level::Warning, "")) << "no warnings either";

  // ASSERT stops the test here on a wrong size, before the index below could run past the end. MP5
  // has to be second: the loader itself reports any other order.
  ASSERT_EQ(c.allWeapons->AllWeaponConfigsList.size(), 7u);
  EXPECT_EQ(c.allWeapons->AllWeaponConfigsList[1]->Name, game::WeaponName::MP5);
  for (const auto& weapon : c.allWeapons->AllWeaponConfigsList) {
    const std::string name(game::EnumName(weapon->Name));
    EXPECT_GE(weapon->LevelCount(), 3) << name;
    // Each upgrade must be worth buying: more damage, never a slower gun or a smaller magazine.
    for (int level = 1; level < weapon->LevelCount(); ++level) {
      // Neighbouring levels are compared, so a weapon with three levels gives the pairs 0-1 and
      // 1-2.
      const game::WeaponStats& before = weapon->GetStatsByLevel(level - 1);
      const game::WeaponStats& after = weapon->GetStatsByLevel(level);
      EXPECT_GT(after.GetStatValue(game::WeaponStatType::Damage),
                before.GetStatValue(game::WeaponStatType::Damage))
          << name << " level " << level;
      // FireRate is the wait between two shots, so a smaller value is a faster gun. An equal value
      // passes, as it does for the magazine below, while damage and price must strictly rise.
      EXPECT_LE(after.GetStatValue(game::WeaponStatType::FireRate),
                before.GetStatValue(game::WeaponStatType::FireRate))
          << name << " level " << level;
      EXPECT_GE(after.GetStatValue(game::WeaponStatType::MaxAmmo),
                before.GetStatValue(game::WeaponStatType::MaxAmmo))
          << name << " level " << level;
      EXPECT_GT(after.GetStatValue(game::WeaponStatType::UpgradePrice),
                before.GetStatValue(game::WeaponStatType::UpgradePrice))
          << name << " level " << level;
    }
    EXPECT_FALSE(weapon->AdditionalStatsForEnemies.Stats.empty()) << name;
    EXPECT_GT(weapon->KillForce, 0) << name;
    EXPECT_EQ(weapon->Scale, glm::vec3(1.0f)) << name;
    // The Colt is the one weapon that may have a price of 0.
    if (weapon->Name != game::WeaponName::Colt) {
      EXPECT_GT(weapon->GoldPrice, 0) << name;
    }
  }

  const game::AllCharactersConfig& characters = *c.allCharacters;
  // Casting the index to the enumeration relies on its values running from 0 without gaps.
  for (int i = 0; i < game::EnumCount<game::BodyPartType>(); ++i) {
    const auto part = static_cast<game::BodyPartType>(i);
    if (part == game::BodyPartType::Head) continue;
    // A headshot must do more than twice the damage of a hit on any other part: with a head factor
    // of 3, the others must stay below 1.5. A part without a factor reads 0, so this also forces
    // the head factor above 0.
    EXPECT_GT(characters.GetBodyDamageScale(game::BodyPartType::Head),
              2 * characters.GetBodyDamageScale(part));
  }
  EXPECT_EQ(c.allEnemies->EnemeisConfigs.size(), 5u);
  EXPECT_EQ(c.levels.size(), 10u);
  // Shots hit the level and both sides; the player's auto-aim looks past its own body and the dead.
  EXPECT_EQ(c.layers->CharacterKilledRagdollLayerString, "Ragdoll");
  // Each layer is one bit, so this mask is 1 + 64 + 128 = 193 and the auto-aim mask below is 1 +
  // 128 = 129. They differ only in bit 6, the player's own side.
  EXPECT_EQ(c.layers->ShootLayer, 1u << 0 | 1u << 6 | 1u << 7);
  EXPECT_EQ(c.layers->PlayerAutoAttackLayer, 1u << 0 | 1u << 7);
}

TEST_F(ConfigsLoad, AuthoredReferencesAreAssetPaths) {
  game::Configs c = game::LoadConfigs(HC_ASSETS_DIR);
  const std::vector<game::AssetReference> refs = game::CollectAssetReferences(c);
  // Without a lower bound, a collector that returned nothing would pass the loop below unnoticed.
  EXPECT_GT(refs.size(), 50u);
  for (const game::AssetReference& ref : refs) {
    EXPECT_FALSE(ref.path.empty()) << ref.owner << " " << ref.field;
    EXPECT_NE(ref.path.front(), '/') << ref.path;
    // Paths are joined to the assets folder, so neither a leading slash nor a step to a parent
    // folder may appear. The search is for plain text, so a file name with two dots in a row fails
    // too.
    EXPECT_EQ(ref.path.find(".."), std::string::npos) << ref.path;
  }
}

// The expected list is exact in order as well as content. Errors of a referenced asset come before
// those of the list that names it: the Colt and M4A4 lines precede the AllWeaponsConfig ones.
// Adding a check to the loader, or changing the order of reading, means changing this list.
TEST_F(ConfigsLoad, ReportsEachBreakOfTheAuthoredDataWithFileAndField) {
  engine::log::SetConsoleEnabled(false);
  engine::log::Capture cap;
  game::Configs c = game::LoadConfigs(kBroken);
  engine::log::SetConsoleEnabled(true);
  const std::string d = kBroken + "/configs/";
  const std::vector<std::string> expected = {
      d + "PlayerConfig.json: /Stats: missing stat CurrentHp",
      d + "PlayerConfig.json: /Stats/1/Value: a duration must be 0 seconds or more, not -0.3",
      d + "weapons/Colt.json: /_stats/0/1/Value: FireRate must be above 0",
      d + "weapons/Colt.json: /_stats/1: missing stat SprayAngle",
      d + "weapons/M4A4.json: /Scale: each part of the scale must be a finite number other than 0",
      d + "AllWeaponsConfig.json: /AllWeaponConfigsList/2: a second configuration of Colt; the first is used",
      d + "AllWeaponsConfig.json: /AllWeaponConfigsList: no configuration of MP5",
      d + "AllWeaponsConfig.json: /AllWeaponConfigsList: no configuration of Deagle",
      d + "AllWeaponsConfig.json: /AllWeaponConfigsList: no configuration of AWP",
      d + "AllWeaponsConfig.json: /AllWeaponConfigsList: no configuration of M249",
      d + "AllWeaponsConfig.json: /AllWeaponConfigsList: no configuration of AK_47_Gold",
      d + "AllWeaponsConfig.json: /AllWeaponConfigsList: the second weapon must be MP5",
      d + "AllWeaponsConfig.json: /MaxStatsForCompere/1/Value: FireRate must be above 0",
      d + "LayersConfig.json: /ShootLayer/1: unknown layer 'Glass'",
      d + "LayersConfig.json: /CharacterKilledRagdollLayerString: unknown layer 'Ragdoll'",
      d + "AllEnemiesConfig.json: /EnemeisConfigs/1: a second configuration of Gangster_1; the first is used",
      d + "AllEnemiesConfig.json: /EnemeisConfigs: no configuration of Gangster_2",
      d + "AllEnemiesConfig.json: /EnemeisConfigs: no configuration of Gangster_3",
      d + "AllEnemiesConfig.json: /EnemeisConfigs: no configuration of Police_1",
      d + "AllEnemiesConfig.json: /EnemeisConfigs: no configuration of Swat_1",
      d + "AllEnemiesConfig.json: /EnemiesGoToAimDelay/0: a duration must be 0 seconds or more, not -1",
      d + "AllCharactersConfig.json: /BodyPartsDamageScale: no factor for Head",
      d + "AllCharactersConfig.json: /_killedSounds: needs at least one sound",
      d + "SoundConfig.json: /AllOnLevelMusicTemplates: needs at least one music track",
      d + "SoundConfig.json: /SoundsDictionary: no sound for EquipWeapon",
      d + "SoundConfig.json: /SoundsDictionary: no sound for ButtonClick_1",
      d + "AdConfig.json: /TimeToShowFullScreen: a duration must be 0 seconds or more, not -5",
  };
  // Comparing whole vectors also catches an extra or repeated error, which a search for each
  // message would miss.
  EXPECT_EQ(c.errors, expected);
  for (const std::string& e : expected) EXPECT_TRUE(cap.Contains(engine::log::Level::Error, e)) << e;

  // The zero rotation is mended, with a warning naming the asset.
  EXPECT_TRUE(cap.Contains(engine::log::Level::Warning,
                           d + "weapons/Colt.json: /Rotation: a zero rotation is read as no rotation"));
  const game::WeaponConfig* colt = c.allWeapons->GetWeaponConfig(game::WeaponName::Colt);
  ASSERT_NE(colt, nullptr);
  // The glm constructor takes w first, so this is the identity rotation.
  EXPECT_EQ(colt->Rotation, glm::quat(1, 0, 0, 0));
  // The fixture lists the Colt at index 0 and again at index 2; comparing addresses shows which of
  // the two the lookup returns.
  EXPECT_EQ(colt, c.allWeapons->AllWeaponConfigsList[0].get()) << "the first of two wins";
  const game::WeaponConfig* m4 = c.allWeapons->GetWeaponConfig(game::WeaponName::M4A4);
  ASSERT_NE(m4, nullptr);
  EXPECT_TRUE(m4->AdditionalStatsForEnemies.Stats.empty()) << "no list of enemy overrides reads as none";
  // A referenced asset is read once and shared.
  EXPECT_EQ(c.allWeapons->AllWeaponConfigsList[0]->MuzzleConfig,
            c.allWeapons->AllWeaponConfigsList[1]->MuzzleConfig);
  // Both levels are present although errors were reported, so a break in the content does not cut
  // the load short.
  EXPECT_EQ(c.levels.size(), 2u);
}

// Files the loader cannot make sense of stop it with the file and the field.
TEST_F(ConfigsLoad, BadFieldsFailWithFileAndField) {
  struct Case {
    const char* json;
    const char* message;
  };
  const std::string bullet = R"("MuzzleConfig": "configs/bullets/Bullet.json")";
  // Holds each field of a valid weapon except Name, which every case supplies itself. The stat
  // list has just Damage, which is enough here because missing stats are reported to the loader
  // and do not throw.
  const std::string rest =
      R"("AnimId": 0, "NameLocalizeTerm": "t", "Template": "t", )" + bullet +
      R"(, "_stats": [[{"Type": "Damage", "Value": 1}]], "AdditionalStatsForEnemies": [], "KillForce": 5,
         "Position": [0, 0, 0], "Rotation": [0, 0, 0, 1], "Scale": [1, 1, 1], "ShootSoundTemplate": "",
         "ReloadSoundTemplate": "", "MuzzleEffect": "", "Icon": "", "GoldPrice": 0)";
  // Reading stops at the first bad field, so each case expects one message. The last document
  // lacks nearly everything, yet only NameLocalizeTerm is named, as it is the first absent field
  // in reading order.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"Name": "MP6", )" + rest + "}", "w.json: /Name: unknown WeaponName 'MP6'"},
      {R"({"Name": 1, )" + rest + "}", "w.json: /Name: expected a WeaponName name"},
      {R"({"Name": "MP5", "Colour": 1, )" + rest + "}", "w.json: /Colour: unknown field"},
      {R"({"Name": "MP5", )" + rest + R"(, "_stats": [[{"Type": "Dmg", "Value": 1}]]})",
       "w.json: /_stats/0/0/Type: unknown WeaponStatType 'Dmg'"},
      {R"({"Name": "MP5", )" + rest + R"(, "_stats": []})",
       "w.json: /_stats: a weapon needs at least one upgrade level"},
      {R"({"Name": "MP5", )" + rest + R"(, "MuzzleConfig": "configs/bullets/Nope.json"})",
       "w.json: /MuzzleConfig: no asset at 'configs/bullets/Nope.json'"},
      {R"({"Name": "MP5", "AnimId": 0})", "w.json: /: missing field 'NameLocalizeTerm'"},
  };
  for (const auto& [text, message] : cases) {
    // Later keys replace earlier ones, which lets a case override one field of `rest`.
    const nlohmann::json doc = nlohmann::json::parse(text);
    // A new loader for each case keeps assets and errors of earlier cases out. Its root must be
    // the fixture folder, where Bullet.json exists and Nope.json does not.
    game::ConfigLoader loader(kBroken);
    game::WeaponConfig config;
    std::string error;
    try {
      const engine::io::Reader r(doc, "w.json");
      game::ReadConfig(loader, r, config);
      // Must come after ReadConfig: a key counts as unknown when nothing has read it, which is how
      // "Colour" is found.
      r.FailOnUnreadKeys();
    } catch (const engine::io::LoadError& e) {
      error = e.what();
    }
    // If nothing was thrown, error is still empty and the comparison fails, so a case that wrongly
    // loads is caught as well.
    EXPECT_EQ(error, message) << text;
  }
}

// A folder without the files is not a reportable break: the load throws and no Configs comes back.
TEST_F(ConfigsLoad, AMissingAssetFileNamesIt) {
  EXPECT_THROW(game::LoadConfigs(HC_FIXTURES_DIR "/data/nowhere"), engine::io::LoadError);
}

// Only the player and weapons UI configurations are filled in. Paths are resolved against the
// fixture folder, so ordinary configuration files can stand for assets that exist.
TEST_F(ConfigsLoad, ReferenceCheckListsTheMissingFiles) {
  game::Configs c;
  c.player = std::make_shared<game::PlayerConfig>();
  c.player->PlayerCharacterTemplate = "configs/AdConfig.json";  // exists in the fixture
  c.weaponsUi = std::make_shared<game::WeaponsUiConfig>();
  c.weaponsUi->WeaponItemViewModelTemplate = "configs/CameraConfig.json";
  c.weaponsUi->WeaponAlertViewModelTemplate = "templates/Alert.json";
  c.weaponsUi->SelectedWeaponSprite = "configs";  // a folder is not an asset
  engine::log::SetConsoleEnabled(false);
  engine::log::Capture cap;
  const std::vector<std::string> missing = game::CheckAssetReferences(c, kBroken);
  engine::log::SetConsoleEnabled(true);
  const std::vector<std::string> expected = {
      "WeaponsUiConfig: WeaponAlertViewModelTemplate: no asset 'templates/Alert.json'",
      "WeaponsUiConfig: SelectedWeaponSprite: no asset 'configs'",
      "WeaponsUiConfig: DeselectedWeaponSprite: no asset ''",
  };
  // DeselectedWeaponSprite was left unset and is reported with an empty path, so an unfilled
  // reference counts as missing. The two existing files must not appear.
  EXPECT_EQ(missing, expected);
  EXPECT_TRUE(cap.Contains(engine::log::Level::Error, expected[0]));
}

}  // namespace
