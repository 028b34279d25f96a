/*
 * Checks the save record from its default state, through writing to and reading from JSON, to the
 * start file the game ships with. Filled and kFilledJson describe the same record, one as objects
 * and one as a document, and most tests compare against that pair or change one part of it.
 * FromJson and ReadError wrap the reader for input that should load and input that should fail.
 * Records are compared through ToJson, so a difference in any stored field shows up.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/io/json_file.h"
#include "game/data/configs/configs.h"
#include "game/data/save/save_data.h"
#include "game/data/save/save_data_json.h"
#include "game/tools/game_extensions.h"

namespace {

using nlohmann::json;

// Makes a new object on each call, so no two records share a weapon unless a test copies the
// pointer.
std::shared_ptr<game::WeaponSaveData> Weapon(game::WeaponName name, int level) {
  auto w = std::make_shared<game::WeaponSaveData>();
  w->Name = name;
  w->UpgradeLevel.SetValue(level);
  return w;
}

// A record with something in every field.
game::SaveData Filled() {
  game::SaveData s;
  s.LevelSaveData.CurrentLevel.SetValue(3);
  s.LevelSaveData.LevelsLoopsAmount.SetValue(1);
  s.LevelSaveData.LevelsDoneForLeaderboard.SetValue(13);
  s.LevelSaveData.LevelDataList.push_back(std::make_shared<game::LevelData>());
  s.LevelSaveData.LevelDataList.back()->Id.SetValue(2);
  s.SettingsSaveData.LanguageType.SetValue(game::Language::Russian);
  s.SettingsSaveData.SfxVolume.SetValue(0.25f);
  s.SettingsSaveData.MusicVolume.SetValue(0.5f);
  // The order matters: it must match the array in kFilledJson, where Cash is type 0 and Gold is
  // type 1.
  for (auto [type, value] : {std::pair{game::MoneyType::Cash, 120}, std::pair{game::MoneyType::Gold, 7}}) {
    auto m = std::make_shared<game::MoneySaveData>();
    m->Type = type;
    m->Value.SetValue(value);
    s.PlayerSaveData.MoneySaveDataList.push_back(m);
  }
  s.PlayerSaveData.SelectedWeapon.SetValue(game::WeaponName::MP5);
  s.PlayerSaveData.BoughtWeapons.ListData = {Weapon(game::WeaponName::Colt, 2),
                                             Weapon(game::WeaponName::MP5, 0)};
  auto step = std::make_shared<game::GuidStepSaveData>();
  step->Name = game::GuidName::BuyNewWeapon;
  step->StepId = 2;
  step->IsDone = true;
  s.GuidSaveData.GuidStepSaveDataList.push_back(step);
  return s;
}

// Must change together with Filled. Enumerations are stored as numbers, so renumbering one breaks
// this document and existing saves alike: Russian, Gold, MP5 and BuyNewWeapon are all 1 here. The
// volumes 0.25 and 0.5 are exact in binary, so a float and a double holding them compare equal.
const json kFilledJson = json::parse(R"({
  "LevelSaveData": {"CurrentLevel": 3, "LevelsLoopsAmount": 1, "LevelsDoneForLeaderboard": 13,
                    "LevelDataList": [{"Id": 2}]},
  "SettingsSaveData": {"LanguageType": 1, "SfxVolume": 0.25, "MusicVolume": 0.5},
  "PlayerSaveData": {"MoneySaveDataList": [{"Type": 0, "Value": 120}, {"Type": 1, "Value": 7}],
                     "SelectedWeapon": 1,
                     "BoughtWeapons": {"ListData": [{"Name": 0, "UpgradeLevel": 2}, {"Name": 1, "UpgradeLevel": 0}]}},
  "GuidSaveData": {"GuidStepSaveDataList": [{"Name": 1, "StepId": 2, "IsDone": true}]}
})");

// Throws LoadError on the first field that does not fit. The file name given to the reader serves
// only as the prefix of its messages.
game::SaveData FromJson(const json& doc) {
  game::SaveData s;
  game::Read(engine::io::Reader(doc, "Saves.json"), s);
  return s;
}

// Turns the thrown error into text so that it can be compared; an empty result means the document
// was read without a failure.
std::string ReadError(const json& doc) {
  try {
    FromJson(doc);
  } catch (const engine::io::LoadError& e) {
    return e.what();
  }
  return "";
}

// The defaults are not a playable start: both volumes are 0 and there is neither money nor a
// weapon. The authored start file has to supply these.
TEST(SaveRecord, ARecordOfConstructorsIsEmptyAndSilent) {
  game::SaveData s;
  EXPECT_TRUE(s.PlayerSaveData.MoneySaveDataList.empty());
  EXPECT_TRUE(s.PlayerSaveData.BoughtWeapons.ListData.empty());
  EXPECT_EQ(s.SettingsSaveData.SfxVolume.Value(), 0.0f);
  EXPECT_EQ(s.SettingsSaveData.MusicVolume.Value(), 0.0f);
  EXPECT_EQ(s.SettingsSaveData.LanguageType.Value(), game::Language::English);
  EXPECT_EQ(s.PlayerSaveData.SelectedWeapon.Value(), game::WeaponName::Colt);
  EXPECT_EQ(s.LevelSaveData.CurrentLevel.Value(), 0);
}

TEST(SaveRecord, StoresTheFieldNamesAsKeysAndEnumerationsAsNumbers) {
  // JSON objects compare by key and value, so the order in which fields are written does not
  // matter, but the order inside arrays does.
  EXPECT_EQ(game::ToJson(Filled()), kFilledJson);
}

TEST(SaveRecord, RoundTripGivesTheSameTreeOfNewObjects) {
  game::SaveData loaded = FromJson(kFilledJson);
  EXPECT_EQ(game::ToJson(loaded), kFilledJson);
  EXPECT_FALSE(loaded.PlayerSaveData.BoughtWeapons.isFirstUpdateDone()) << "a loaded view starts unconnected";
  // Reading fills ListData only. ReactiveCollection follows it once UpdateCollection has run, so
  // the call must come before the count and the index below.
  loaded.PlayerSaveData.BoughtWeapons.UpdateCollection();
  ASSERT_EQ(loaded.PlayerSaveData.BoughtWeapons.ReactiveCollection.Count(), 2u);
  EXPECT_EQ(loaded.PlayerSaveData.BoughtWeapons.ReactiveCollection[1]->Name, game::WeaponName::MP5);
}

// Starts from a filled record, because a reader that appended to the lists would look correct on
// an empty one.
TEST(SaveRecord, ReadingReplacesWhatTheRecordHeld) {
  game::SaveData s = Filled();
  json doc = kFilledJson;
  doc["PlayerSaveData"]["BoughtWeapons"]["ListData"] = json::array();
  doc["GuidSaveData"]["GuidStepSaveDataList"] = json::array();
  game::Read(engine::io::Reader(doc, "Saves.json"), s);
  EXPECT_TRUE(s.PlayerSaveData.BoughtWeapons.ListData.empty());
  EXPECT_TRUE(s.GuidSaveData.GuidStepSaveDataList.empty());
}

TEST(SaveRecord, TheFirstBadFieldFailsWithItsPath) {
  struct Case {
    const char* pointer;
    json value;
    const char* message;
  };
  // Types are strict: text, a fraction, null or a boolean is not taken as a whole number, and 1 is
  // not taken as true. The two large amounts fail differently: 1e12 is parsed as floating point
  // and so is no whole number, while 4294967296 (2 to the power 32) is whole but does not fit a
  // 32-bit int.
  const Case cases[] = {
      {"/LevelSaveData/CurrentLevel", "3",
       "Saves.json: /LevelSaveData/CurrentLevel: expected a whole number"},
      {"/LevelSaveData/LevelDataList/0/Id", 1.5,
       "Saves.json: /LevelSaveData/LevelDataList/0/Id: expected a whole number"},
      {"/SettingsSaveData/SfxVolume", nullptr, "Saves.json: /SettingsSaveData/SfxVolume: expected a number"},
      {"/SettingsSaveData/LanguageType", "Russian",
       "Saves.json: /SettingsSaveData/LanguageType: expected a whole number"},
      {"/PlayerSaveData/MoneySaveDataList/1/Value", 1e12,
       "Saves.json: /PlayerSaveData/MoneySaveDataList/1/Value: expected a whole number"},
      {"/PlayerSaveData/MoneySaveDataList/1/Value", 4294967296LL,
       "Saves.json: /PlayerSaveData/MoneySaveDataList/1/Value: number out of range"},
      {"/PlayerSaveData/MoneySaveDataList/0", 5,
       "Saves.json: /PlayerSaveData/MoneySaveDataList/0: expected an object"},
      {"/PlayerSaveData/BoughtWeapons", json::array(),
       "Saves.json: /PlayerSaveData/BoughtWeapons: expected an object"},
      {"/PlayerSaveData/BoughtWeapons/ListData/1/UpgradeLevel", true,
       "Saves.json: /PlayerSaveData/BoughtWeapons/ListData/1/UpgradeLevel: expected a whole number"},
      {"/GuidSaveData/GuidStepSaveDataList/0/IsDone", 1,
       "Saves.json: /GuidSaveData/GuidStepSaveDataList/0/IsDone: expected true or false"},
      {"/GuidSaveData", "x", "Saves.json: /GuidSaveData: expected an object"},
  };
  for (const Case& c : cases) {
    // Each case breaks its own copy, so the one wrong value is the only thing the message can
    // refer to.
    json doc = kFilledJson;
    doc[json::json_pointer(c.pointer)] = c.value;
    EXPECT_EQ(ReadError(doc), c.message) << c.pointer;
  }
  json missing = kFilledJson;
  missing["PlayerSaveData"].erase("SelectedWeapon");
  // An absent field has no value to point at, so the path is that of the object which should hold
  // it. For the document itself the path is a bare slash.
  EXPECT_EQ(ReadError(missing), "Saves.json: /PlayerSaveData: missing field 'SelectedWeapon'");
  EXPECT_EQ(ReadError(json::array()), "Saves.json: /: expected an object");
}

// Reading accepts any whole number for an enumeration, even a negative one, and keeps it
// unchanged. Code that uses a freshly loaded record must therefore test it with IsDefined first.
TEST(SaveRecord, UnknownEnumerationNumbersAreKeptForTheServiceToMend) {
  json doc = kFilledJson;
  doc["PlayerSaveData"]["SelectedWeapon"] = 42;
  doc["PlayerSaveData"]["MoneySaveDataList"][1]["Type"] = -1;
  game::SaveData s = FromJson(doc);
  EXPECT_FALSE(game::IsDefined(s.PlayerSaveData.SelectedWeapon.Value()));
  EXPECT_EQ(static_cast<int>(s.PlayerSaveData.SelectedWeapon.Value()), 42);
  EXPECT_FALSE(game::IsDefined(s.PlayerSaveData.MoneySaveDataList[1]->Type));
}

TEST(SaveRecord, ANonFiniteVolumeIsStoredSoItReadsBack) {
  game::SaveData s = Filled();
  s.SettingsSaveData.MusicVolume.SetValue(std::numeric_limits<float>::quiet_NaN());
  const json stored = game::ToJson(s);
  // NaN has no form in JSON: the library would write it as null, and a null volume is refused on
  // reading. Storing 0 keeps the record loadable.
  EXPECT_EQ(stored["SettingsSaveData"]["MusicVolume"], 0.0);
  // Goes through text on purpose, since the value could still be NaN in a document held in memory
  // and only dump would turn it into null.
  EXPECT_EQ(ReadError(json::parse(stored.dump())), "");
}

TEST(SaveRecord, DeepCopySharesNothingWithTheSource) {
  game::SaveData source = Filled();
  game::SaveData copy = game::GameExtensions::DeepCopy(source);
  EXPECT_EQ(game::ToJson(copy), kFilledJson);
  // The lists hold shared pointers, so a plain copy of the record would have the same address
  // here.
  EXPECT_NE(copy.PlayerSaveData.BoughtWeapons.ListData[0], source.PlayerSaveData.BoughtWeapons.ListData[0]);
  // One write through each kind of list element; if the copy shared any of these objects, the
  // source would no longer match the document.
  copy.PlayerSaveData.MoneySaveDataList[0]->Value.SetValue(1);
  copy.PlayerSaveData.BoughtWeapons.ListData[0]->UpgradeLevel.SetValue(4);
  copy.GuidSaveData.GuidStepSaveDataList[0]->StepId = 0;
  EXPECT_EQ(game::ToJson(source), kFilledJson);
}

// The authored start satisfies what every part of the game takes for granted.
TEST(SaveRecord, TheAuthoredStartIsAUsableRecord) {
  engine::Loop loop;
  const json doc = engine::io::ReadJsonFile(HC_ASSETS_DIR "/save/start.json");
  game::SaveData s = FromJson(doc);
  // A missing field would already have thrown in FromJson; this comparison adds that no extra key
  // is present.
  EXPECT_EQ(game::ToJson(s), doc) << "the file holds every field and nothing else";
  const game::Configs configs = game::LoadConfigs(HC_ASSETS_DIR);

  const auto& money = s.PlayerSaveData.MoneySaveDataList;
  // The indexes here and in the sums at the end rely on exactly two entries, Cash first and Gold
  // second.
  ASSERT_EQ(money.size(), 2u);
  EXPECT_EQ(money[0]->Type, game::MoneyType::Cash);
  EXPECT_EQ(money[1]->Type, game::MoneyType::Gold);
  const auto& bought = s.PlayerSaveData.BoughtWeapons.ListData;
  ASSERT_FALSE(bought.empty());
  bool selectedIsBought = false;
  for (const auto& w : bought) {
    selectedIsBought |= w->Name == s.PlayerSaveData.SelectedWeapon.Value();
    const game::WeaponConfig* config = configs.allWeapons->GetWeaponConfig(w->Name);
    ASSERT_NE(config, nullptr);
    // Levels count from 0, so a weapon with three levels allows 0, 1 and 2.
    EXPECT_LT(w->UpgradeLevel.Value(), config->LevelCount());
  }
  EXPECT_TRUE(selectedIsBought);
  EXPECT_GT(s.SettingsSaveData.SfxVolume.Value(), 0.0f);
  EXPECT_GT(s.SettingsSaveData.MusicVolume.Value(), 0.0f);
  // The first guide upgrades the Colt before level 2: level 1's cash must pay for it.
  const int cashAfterLevel1 = money[0]->Value.Value() + configs.levels[0]->CashRewardAmount;
  // The price of an upgrade is stored with the level it leads to, so going from level 0 to 1 costs
  // the UpgradePrice of level 1.
  EXPECT_GE(cashAfterLevel1, configs.allWeapons->GetWeaponConfig(game::WeaponName::Colt)
                                 ->GetNextStatsByLevel(0)
                                 .GetStatValue(game::WeaponStatType::UpgradePrice));
  // The second buys the MP5 before level 4.
  int goldAfterLevel3 = money[1]->Value.Value();
  // Indexes 0 to 2 are levels 1 to 3, the rewards earned before level 4 starts. The sum assumes
  // that no gold has been spent on the way.
  for (int i = 0; i < 3; ++i) goldAfterLevel3 += configs.levels[i]->GoldRewardAmount;
  EXPECT_GE(goldAfterLevel3, configs.allWeapons->GetWeaponConfig(game::WeaponName::MP5)->GoldPrice);
}

}  // namespace
