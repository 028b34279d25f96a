/*
 * Damages a small stored record in one place at a time and checks what game::LoadSaveData makes of
 * it. Each row of kCases supplies the damage, the field that the first warning must name and a
 * check on the loaded record; the parameterised test stores the damaged JSON, loads it, writes the
 * result and loads that again. The plain TEST cases at the end cover what a row cannot: the exact
 * count in a warning, records that must pass without a warning, and limits left at their defaults.
 */
#include <climits>
#include <functional>
#include <map>

#include <cctype>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/save/store.h"
#include "game/data/save/save_data_json.h"
#include "game/services/save_feature.h"
#include "tests/engine/save/save_dir.h"
#include "tests/game/services/save_records.h"

namespace {

using game::GuidName;
using game::Language;
using game::MoneyType;
using game::WeaponName;
using nlohmann::json;

// A small stored record that a case then breaks: Cash 10, Gold 3, Colt (level 1) and MP5 bought, MP5
// selected, one unfinished guide. The authored record it falls back on is test::StartingRecord().
json SmallRecord() {
  // Fields not set below keep their authored values, so a case that breaks a volume, the language
  // or a level field starts from those.
  auto s = test::StartingRecord();
  // Both amounts differ from the authored 100 and 5, so a check can tell a kept entry from one
  // that was filled in.
  s->PlayerSaveData.MoneySaveDataList = {test::Money(MoneyType::Cash, 10), test::Money(MoneyType::Gold, 3)};
  s->PlayerSaveData.BoughtWeapons.ListData = {test::Weapon(WeaponName::Colt, 1),
                                              test::Weapon(WeaponName::MP5, 0)};
  // The selection is the second bought weapon, so a fall back to the first bought one shows as a
  // change from MP5 to Colt.
  s->PlayerSaveData.SelectedWeapon.SetValue(WeaponName::MP5);
  // Step 1 can be wrong in both directions: the cases move it to 7 and to -1 and expect 2 and 0.
  s->GuidSaveData.GuidStepSaveDataList = {test::Guide(GuidName::UpgradeWeapon, 1, false)};
  return game::ToJson(*s);
}

// These builders take plain integers rather than enums, so a case can store values that no
// enumerator has, such as money type 7 or weapon 42.
json MoneyEntry(int type, int value) { return {{"Type", type}, {"Value", value}}; }
json WeaponEntry(int name, int level) { return {{"Name", name}, {"UpgradeLevel", level}}; }
json GuideEntry(int name, int step, bool done) {
  return {{"Name", name}, {"StepId", step}, {"IsDone", done}};
}

// Gives the amount only if exactly one entry has this type. No entry gives -1000 and two give
// -1002, so a missing or doubled entry fails the comparison even when one of the amounts is right.
int MoneyOf(const game::SaveData& s, MoneyType type) {
  int found = -1, count = 0;
  for (const auto& m : s.PlayerSaveData.MoneySaveDataList)
    if (m->Type == type) found = m->Value.Value(), ++count;
  return count == 1 ? found : -1000 - count;  // a count other than one shows as a clearly wrong value
}

// Flattens the bought weapons to name and level pairs in their stored order, so one comparison
// covers count, order and levels.
std::vector<std::pair<WeaponName, int>> Bought(const game::SaveData& s) {
  std::vector<std::pair<WeaponName, int>> out;
  for (const auto& w : s.PlayerSaveData.BoughtWeapons.ListData)
    out.emplace_back(w->Name, w->UpgradeLevel.Value());
  return out;
}

// One row of the table. breakIt edits the JSON in place before it is stored, and check looks at
// the record after the first load.
struct Case {
  const char* name;
  std::function<void(json&)> breakIt;
  // A path from the root of the record. A problem with the entries of a list names the list
  // itself, while a bad value inside an entry names that entry by index, as in
  // ListData/1/UpgradeLevel.
  const char* field;  // the warning names it
  std::function<void(const game::SaveData&)> check;
  bool onlyWarned = false;  // the value stays as it was, so the next start warns about it again
};

// The JSON holds enums as numbers: money type 0 is Cash and 1 is Gold, guide 0 is UpgradeWeapon,
// and weapons 0 and 1 are the two that SmallRecord has bought. Each row starts from a fresh
// SmallRecord, so rows do not affect one another and may be reordered.
const Case kCases[] = {
    {"a missing money entry comes from the authored record",
     [](json& j) { j["PlayerSaveData"]["MoneySaveDataList"] = {MoneyEntry(0, 10)}; },
     "/PlayerSaveData/MoneySaveDataList",
     [](const game::SaveData& s) {
       // The stored Cash stays at 10. Only the missing Gold is filled in, with the authored 5 and
       // not the 3 that SmallRecord had.
       EXPECT_EQ(MoneyOf(s, MoneyType::Cash), 10);
       EXPECT_EQ(MoneyOf(s, MoneyType::Gold), 5);
     }},
    {"no money entries at all", [](json& j) { j["PlayerSaveData"]["MoneySaveDataList"] = json::array(); },
     "/PlayerSaveData/MoneySaveDataList",
     [](const game::SaveData& s) {
       // With nothing left to keep, both amounts are the authored ones, 100 and 5.
       EXPECT_EQ(MoneyOf(s, MoneyType::Cash), 100);
       EXPECT_EQ(MoneyOf(s, MoneyType::Gold), 5);
     }},
    {"a duplicate money entry keeps the first",
     [](json& j) {
       // The repeat comes last and holds a much larger amount, so keeping the last entry, the
       // largest or the sum would each fail the check for 10.
       j["PlayerSaveData"]["MoneySaveDataList"] = {MoneyEntry(0, 10), MoneyEntry(1, 3), MoneyEntry(0, 99999)};
     },
     "/PlayerSaveData/MoneySaveDataList",
     [](const game::SaveData& s) {
       EXPECT_EQ(MoneyOf(s, MoneyType::Cash), 10);
       EXPECT_EQ(s.PlayerSaveData.MoneySaveDataList.size(), 2u);
     }},
    {"an unknown money type is dropped",
     [](json& j) {
       // The unknown type sits between two good entries, which also checks that the entry after a
       // dropped one is kept.
       j["PlayerSaveData"]["MoneySaveDataList"] = {MoneyEntry(0, 10), MoneyEntry(7, 50), MoneyEntry(1, 3)};
     },
     "/PlayerSaveData/MoneySaveDataList",
     [](const game::SaveData& s) {
       EXPECT_EQ(s.PlayerSaveData.MoneySaveDataList.size(), 2u);
       EXPECT_EQ(MoneyOf(s, MoneyType::Gold), 3);
     }},
    {"a selected weapon that is not bought becomes the first bought one",
     [](json& j) { j["PlayerSaveData"]["SelectedWeapon"] = 4; }, "/PlayerSaveData/SelectedWeapon",
     [](const game::SaveData& s) { EXPECT_EQ(s.PlayerSaveData.SelectedWeapon.Value(), WeaponName::Colt); }},
    {"an unknown selected weapon becomes the first bought one",
     [](json& j) { j["PlayerSaveData"]["SelectedWeapon"] = 99; }, "/PlayerSaveData/SelectedWeapon",
     [](const game::SaveData& s) { EXPECT_EQ(s.PlayerSaveData.SelectedWeapon.Value(), WeaponName::Colt); }},
    {"an upgrade level past the configured ones is the last one",
     [](json& j) { j["PlayerSaveData"]["BoughtWeapons"]["ListData"][1]["UpgradeLevel"] = 9; },
     "/PlayerSaveData/BoughtWeapons/ListData/1/UpgradeLevel",
     [](const game::SaveData& s) {
       // Level 9 comes down to 3, the last one that test::Limits() allows for MP5, while the level
       // of Colt in the same list stays at 1.
       EXPECT_EQ(Bought(s),
                 (std::vector<std::pair<WeaponName, int>>{{WeaponName::Colt, 1}, {WeaponName::MP5, 3}}));
     }},
    {"a negative upgrade level is 0",
     [](json& j) { j["PlayerSaveData"]["BoughtWeapons"]["ListData"][0]["UpgradeLevel"] = -2; },
     "/PlayerSaveData/BoughtWeapons/ListData/0/UpgradeLevel",
     [](const game::SaveData& s) { EXPECT_EQ(Bought(s)[0].second, 0); }},
    {"an unknown weapon is dropped",
     [](json& j) {
       // The unknown weapon goes in front, so the good entries must move back to indices 0 and 1
       // in their old order.
       j["PlayerSaveData"]["BoughtWeapons"]["ListData"].insert(
           j["PlayerSaveData"]["BoughtWeapons"]["ListData"].begin(), WeaponEntry(42, 0));
     },
     "/PlayerSaveData/BoughtWeapons/ListData",
     [](const game::SaveData& s) {
       EXPECT_EQ(Bought(s),
                 (std::vector<std::pair<WeaponName, int>>{{WeaponName::Colt, 1}, {WeaponName::MP5, 0}}));
     }},
    {"a weapon bought twice keeps the first",
     [](json& j) { j["PlayerSaveData"]["BoughtWeapons"]["ListData"].push_back(WeaponEntry(0, 3)); },
     "/PlayerSaveData/BoughtWeapons/ListData",
     [](const game::SaveData& s) {
       // The repeat carries level 3, which appears in neither remaining entry: the level of a
       // dropped repeat is not merged into the kept one.
       EXPECT_EQ(Bought(s),
                 (std::vector<std::pair<WeaponName, int>>{{WeaponName::Colt, 1}, {WeaponName::MP5, 0}}));
     }},
    {"no bought weapon takes the authored ones",
     [](json& j) { j["PlayerSaveData"]["BoughtWeapons"]["ListData"] = json::array(); },
     "/PlayerSaveData/BoughtWeapons/ListData",
     [](const game::SaveData& s) {
       // The authored record has only Colt, at level 0. The stored selection, MP5, is then no
       // longer bought, so the selection has to be judged against the list as repaired, not as
       // stored.
       EXPECT_EQ(Bought(s), (std::vector<std::pair<WeaponName, int>>{{WeaponName::Colt, 0}}));
       EXPECT_EQ(s.PlayerSaveData.SelectedWeapon.Value(), WeaponName::Colt);
     }},
    {"an unknown language is the authored one", [](json& j) { j["SettingsSaveData"]["LanguageType"] = 99; },
     "/SettingsSaveData/LanguageType",
     [](const game::SaveData& s) { EXPECT_EQ(s.SettingsSaveData.LanguageType.Value(), Language::English); }},
    {"a loud effects volume is 1", [](json& j) { j["SettingsSaveData"]["SfxVolume"] = 3.5; },
     "/SettingsSaveData/SfxVolume",
     [](const game::SaveData& s) { EXPECT_EQ(s.SettingsSaveData.SfxVolume.Value(), 1.0f); }},
    {"a negative music volume is 0", [](json& j) { j["SettingsSaveData"]["MusicVolume"] = -0.5; },
     "/SettingsSaveData/MusicVolume",
     [](const game::SaveData& s) { EXPECT_EQ(s.SettingsSaveData.MusicVolume.Value(), 0.0f); }},
    {"a volume too large for a float is 1", [](json& j) { j["SettingsSaveData"]["MusicVolume"] = 1e300; },
     "/SettingsSaveData/MusicVolume",
     [](const game::SaveData& s) { EXPECT_EQ(s.SettingsSaveData.MusicVolume.Value(), 1.0f); }},
    {"a guide step past its steps is the last one",
     [](json& j) { j["GuidSaveData"]["GuidStepSaveDataList"][0]["StepId"] = 7; },
     "/GuidSaveData/GuidStepSaveDataList/0/StepId",
     [](const game::SaveData& s) { EXPECT_EQ(s.GuidSaveData.GuidStepSaveDataList[0]->StepId, 2); }},
    {"a negative guide step is 0",
     [](json& j) { j["GuidSaveData"]["GuidStepSaveDataList"][0]["StepId"] = -1; },
     "/GuidSaveData/GuidStepSaveDataList/0/StepId",
     [](const game::SaveData& s) { EXPECT_EQ(s.GuidSaveData.GuidStepSaveDataList[0]->StepId, 0); }},
    {"an unknown guide is dropped",
     [](json& j) { j["GuidSaveData"]["GuidStepSaveDataList"].push_back(GuideEntry(5, 0, false)); },
     "/GuidSaveData/GuidStepSaveDataList",
     [](const game::SaveData& s) { EXPECT_EQ(s.GuidSaveData.GuidStepSaveDataList.size(), 1u); }},
    {"a guide listed twice keeps the first",
     [](json& j) { j["GuidSaveData"]["GuidStepSaveDataList"].push_back(GuideEntry(0, 2, true)); },
     "/GuidSaveData/GuidStepSaveDataList",
     [](const game::SaveData& s) {
       // The assertion ends the check here if the list is empty, before the index below is used.
       // The entry kept is the unfinished one, although the repeat was marked done.
       ASSERT_EQ(s.GuidSaveData.GuidStepSaveDataList.size(), 1u);
       EXPECT_FALSE(s.GuidSaveData.GuidStepSaveDataList[0]->IsDone);
     }},
    {"a negative level is the first", [](json& j) { j["LevelSaveData"]["CurrentLevel"] = -5; },
     "/LevelSaveData/CurrentLevel",
     [](const game::SaveData& s) { EXPECT_EQ(s.LevelSaveData.CurrentLevel.Value(), 0); }},
    {"a level far past the last is left to the wrap of the next level load",
     [](json& j) { j["LevelSaveData"]["CurrentLevel"] = INT_MAX; }, "/LevelSaveData/CurrentLevel",
     [](const game::SaveData& s) { EXPECT_EQ(s.LevelSaveData.CurrentLevel.Value(), INT_MAX); }, true},
    {"a negative loop count is 0", [](json& j) { j["LevelSaveData"]["LevelsLoopsAmount"] = -3; },
     "/LevelSaveData/LevelsLoopsAmount",
     [](const game::SaveData& s) { EXPECT_EQ(s.LevelSaveData.LevelsLoopsAmount.Value(), 0); }},
    {"a negative count of won levels is 0",
     [](json& j) { j["LevelSaveData"]["LevelsDoneForLeaderboard"] = INT_MIN; },
     "/LevelSaveData/LevelsDoneForLeaderboard",
     [](const game::SaveData& s) { EXPECT_EQ(s.LevelSaveData.LevelsDoneForLeaderboard.Value(), 0); }},
    {"a long level list keeps one entry per level",
     [](json& j) {
       // The ids follow i % 25 - 5 and so run from -5 to 19 over and over: i = 0 gives -5, i = 5
       // gives 0 and i = 24 gives 19. Negative ids, ids past the last level and repeats are all
       // mixed in the 60000 entries.
       json& list = j["LevelSaveData"]["LevelDataList"];
       list = json::array();
       for (int i = 0; i < 60000; ++i) list.push_back({{"Id", i % 25 - 5}});
     },
     "/LevelSaveData/LevelDataList",
     [](const game::SaveData& s) {
       std::vector<int> ids;
       for (const auto& entry : s.LevelSaveData.LevelDataList) ids.push_back(entry->Id.Value());
       // Of the ids -5 to 19 only 0 to 9 remain, once each and in order of first appearance, from
       // i = 5 for id 0 to i = 14 for id 9.
       EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
     }},
    {"thousands of copies of one weapon make one warning",
     [](json& j) {
       // The shared test body counts the warnings of each field, so a warning for each of these
       // 37000 repeats would fail there and not in the check below.
       for (int i = 0; i < 37000; ++i)
         j["PlayerSaveData"]["BoughtWeapons"]["ListData"].push_back(WeaponEntry(1, 2));
     },
     "/PlayerSaveData/BoughtWeapons/ListData",
     [](const game::SaveData& s) {
       EXPECT_EQ(Bought(s),
                 (std::vector<std::pair<WeaponName, int>>{{WeaponName::Colt, 1}, {WeaponName::MP5, 0}}));
     }},
};

// GoogleTest finds this overload through the namespace of Case and prints the row's name with it;
// without it a failing parameter would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Members are built in order, so dir exists before store takes its path from it. The cases provoke
// warnings on purpose, so the console is off while a test runs; the destructor turns it on again
// for the tests that follow.
struct SaveRepairTest : ::testing::TestWithParam<Case> {
  test::SaveDir dir;
  engine::log::Capture log;
  engine::save::Store store{dir.data()};
  SaveRepairTest() { engine::log::SetConsoleEnabled(false); }
  ~SaveRepairTest() override { engine::log::SetConsoleEnabled(true); }
};

// Each case: the file loads, is repaired as stated with one warning per field (the first naming the
// field), and what the game then writes loads at the next start as it was written, with nothing to mend.
TEST_P(SaveRepairTest, RepairsTheFieldWithAWarningNamingIt) {
  const Case& c = GetParam();
  json broken = SmallRecord();
  c.breakIt(broken);
  dir.Put("Saves.json", broken.dump());

  auto authored = test::StartingRecord();
  std::unique_ptr<game::SaveData> loaded = game::LoadSaveData(store, "Saves", *authored, test::Limits());
  // If the load is refused, the first log entry is printed with the failure. Testing for an empty
  // log first keeps that from indexing an empty list.
  ASSERT_NE(loaded, nullptr) << (log.entries().empty() ? "" : log.entries()[0].text);
  c.check(*loaded);

  const std::string file = (dir.data() / "Saves.json").string();
  ASSERT_FALSE(log.entries().empty());
  // rfind with position 0 can match only at the start, so a result of 0 means that the text begins
  // with the file path, the field and a colon.
  EXPECT_EQ(log.entries()[0].text.rfind(file + ": " + c.field + ":", 0), 0u) << log.entries()[0].text;
  std::map<std::string, int> perField;
  for (const auto& e : log.entries()) {
    EXPECT_EQ(e.level, engine::log::Level::Warning) << e.text;
    // Skips the path and the two characters of the ": " after it, then takes the text up to the
    // next ": " as the field. This relies on each entry starting with the path, since substr
    // throws when the text is shorter than the position.
    const std::string rest = e.text.substr(file.size() + 2);
    ++perField[rest.substr(0, rest.find(": "))];
  }
  // One damaged field may lead to a warning about another, as an emptied weapon list also changes
  // the selection. The limit is therefore one warning for each field, not one in all.
  for (const auto& [field, count] : perField) EXPECT_EQ(count, 1) << field;
  EXPECT_EQ(dir.Files(), (std::set<std::string>{"Saves.json"}));  // repaired, not kept aside

  // Without this the warnings of the first load would still be there in the last loop and fail the
  // test.
  log.Clear();
  const json written = game::ToJson(*loaded);
  ASSERT_TRUE(store.Write("Saves", written));
  std::unique_ptr<game::SaveData> next = game::LoadSaveData(store, "Saves", *authored, test::Limits());
  ASSERT_NE(next, nullptr);
  // Equal JSON shows that the repair is stable: a second load of a repaired record changes nothing
  // more.
  EXPECT_EQ(game::ToJson(*next), written);
  // A row marked onlyWarned may warn again, but about its own field alone; any other entry fails.
  // The level left at INT_MAX is such a row, as it is written back unchanged.
  for (const auto& e : log.entries())
    if (!c.onlyWarned || e.text.rfind(file + ": " + c.field + ":", 0) != 0) ADD_FAILURE() << e.text;
}

// GoogleTest needs unique test names made of letters, digits and underscores, so this drops the
// rest and joins the words with capitals: "a loud effects volume is 1" becomes
// ALoudEffectsVolumeIs1. Two rows whose names differ only in dropped characters would clash.
INSTANTIATE_TEST_SUITE_P(BrokenFiles, SaveRepairTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           // p[-1] is read only once name has a character in it, so p is past the
                           // start of the text by then.
                           for (const char* p = info.param.name; *p; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p)))
                               name +=
                                   (name.empty() || p[-1] == ' ') ? static_cast<char>(std::toupper(*p)) : *p;
                           }
                           return name;
                         });

// Two weapons are bought already, at indices 0 and 1. The 36999 repeats make 37001 entries, and
// the first one dropped is at index 2, which is where the numbers in the expected text come from.
TEST(SaveRepair, ALongListIsOneWarningWithItsCount) {
  test::SaveDir dir;
  engine::log::Capture log;
  engine::save::Store store{dir.data()};
  json record = SmallRecord();
  for (int i = 0; i < 36999; ++i)
    record["PlayerSaveData"]["BoughtWeapons"]["ListData"].push_back(WeaponEntry(0, 0));
  dir.Put("Saves.json", record.dump());
  ASSERT_NE(game::LoadSaveData(store, "Saves", *test::StartingRecord(), test::Limits()), nullptr);
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_NE(log.entries()[0].text.find(
                "dropped 36999 of 37001 entries: 36999 repeating a bought weapon (first at 2)"),
            std::string::npos)
      << log.entries()[0].text;
}

// The level equal to levelCount, one past the last index, must stay and raise no warning. The
// INT_MAX row of the table also keeps its value, but is warned about.
TEST(SaveRepair, OnePastTheLastLevelIsTheNormalStateAfterTheLastWin) {
  auto record = test::FullRecord();
  record->LevelSaveData.CurrentLevel.SetValue(test::Limits().levelCount);
  engine::log::Capture log;
  game::RepairSaveData(*record, *test::StartingRecord(), test::Limits(), "f");
  EXPECT_EQ(record->LevelSaveData.CurrentLevel.Value(), test::Limits().levelCount);
  EXPECT_TRUE(log.entries().empty());
}

// The reverse of the table: a full record goes through the file and the load with no value changed
// and nothing logged, so a repair that is too eager fails here.
TEST(SaveRepair, ASoundRecordIsLeftAsItIs) {
  test::SaveDir dir;
  engine::log::Capture log;
  engine::save::Store store{dir.data()};
  auto full = test::FullRecord();
  dir.Put("Saves.json", game::ToJson(*full).dump());
  auto loaded = game::LoadSaveData(store, "Saves", *test::StartingRecord(), test::Limits());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(game::ToJson(*loaded), game::ToJson(*full));
  EXPECT_TRUE(log.entries().empty());
}

// For an unfinished UpgradeWeapon guide the last step is 2, as the table shows with step 7. A
// finished one may stand at 3, so the upper bound must not be applied once IsDone is set.
TEST(SaveRepair, AFinishedGuidesStepIsNotTouched) {
  auto record = test::FullRecord();  // UpgradeWeapon done at step 3 of 3
  engine::log::Capture log;
  game::RepairSaveData(*record, *test::StartingRecord(), test::Limits(), "f");
  EXPECT_EQ(record->GuidSaveData.GuidStepSaveDataList[0]->StepId, 3);
  EXPECT_TRUE(log.entries().empty());
}

// A default SaveLimits gives no last upgrade level or guide step, so 50 is kept in both places and
// nothing is logged, where test::Limits() would bring an MP5 level of 9 down to 3.
TEST(SaveRepair, UnknownLimitsCheckOnlyTheSign) {
  auto record = test::FullRecord();
  record->PlayerSaveData.BoughtWeapons.ListData[0]->UpgradeLevel.SetValue(50);
  record->GuidSaveData.GuidStepSaveDataList[1]->StepId = 50;
  engine::log::Capture log;
  game::RepairSaveData(*record, *test::StartingRecord(), game::SaveLimits{}, "f");
  EXPECT_EQ(record->PlayerSaveData.BoughtWeapons.ListData[0]->UpgradeLevel.Value(), 50);
  EXPECT_EQ(record->GuidSaveData.GuidStepSaveDataList[1]->StepId, 50);
  EXPECT_TRUE(log.entries().empty());
}

}  // namespace
