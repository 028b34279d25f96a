/*
 * Checks how the save feature loads, stores, resets and hands out the one live save record, using
 * real files in a test directory. The fixture gives the feature an authored starting record and
 * limits; tests then put a file in place or call SaveGame, and compare the file, the live record
 * and the captured log. Object addresses are compared as well as values, because other code binds
 * to objects inside the record and it matters whether a call keeps or replaces them. Records are
 * compared as JSON, which covers their stored fields in one step.
 */
#include "game/services/save_feature.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "game/data/save/save_data_json.h"
#include "tests/engine/save/save_dir.h"
#include "tests/game/services/save_records.h"

namespace {

namespace fs = std::filesystem;
using game::GuidName;
using game::MoneyType;
using game::WeaponName;
using nlohmann::json;

// The directory and the log capture are declared before the loop, so they outlive it and are still
// there while its objects are torn down. Console output is off for the whole test, as many tests
// provoke warnings and errors, and the destructor turns it on again.
struct SaveFeatureTest : ::testing::Test {
  test::SaveDir dir;
  engine::log::Capture log;
  engine::Loop loop;
  game::SaveFeature* save = nullptr;

  SaveFeatureTest() {
    engine::log::SetConsoleEnabled(false);
    loop.scenes().CreateScene("_Root");
    save = &engine::CreateObject("SaveFeature").AddComponent<game::SaveFeature>();
    save->SetStartingRecord(test::StartingRecord());
    save->SetLimits(test::Limits());
  }
  ~SaveFeatureTest() override { engine::log::SetConsoleEnabled(true); }

  fs::path File() const { return dir.data() / "Saves.json"; }
  // Reads the file anew on each call, so it shows what is on disk now and not what the feature
  // holds. The parse throws if the content is not JSON.
  json Stored() const { return json::parse(test::SaveDir::Read(File())); }
  // Writes the file without going through SaveGame, so a test can prepare what an earlier run left
  // behind.
  void Store(const game::SaveData& record) const { dir.Put("Saves.json", game::ToJson(record).dump()); }
  json Live() const { return game::ToJson(save->liveRecord()); }
};

TEST_F(SaveFeatureTest, WithNothingStoredTheAuthoredRecordStaysLiveAndNothingIsWritten) {
  // The address serves as the identity of the record: equal JSON alone would not show that
  // LoadGame kept the object.
  game::LevelSaveData* before = &save->GetLevelSaveData();
  const json authored = Live();
  save->LoadGame();
  EXPECT_EQ(&save->GetLevelSaveData(), before);  // the very same object
  EXPECT_EQ(Live(), authored);
  EXPECT_FALSE(fs::exists(dir.data()));
  loop.Step(0.02f);
  EXPECT_FALSE(fs::exists(dir.data()));  // not until the first save point
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(SaveFeatureTest, AStoredRecordReplacesTheAuthoredOneWholeWithoutMerging) {
  auto stored = test::FullRecord();
  stored->GuidSaveData.GuidStepSaveDataList.clear();  // the authored one has none either; nothing to merge in
  stored->PlayerSaveData.BoughtWeapons.ListData.resize(2);
  stored->PlayerSaveData.SelectedWeapon.SetValue(WeaponName::MP5);
  Store(*stored);

  auto authored = test::StartingRecord();
  // The authored record has a guide entry while the stored list is empty. Merging the two would
  // let this entry survive, so the empty list expected after the load proves a whole replacement.
  authored->GuidSaveData.GuidStepSaveDataList = {test::Guide(GuidName::BuyNewWeapon, 2, false)};
  authored->LevelSaveData.LevelDataList.clear();
  save->SetStartingRecord(std::move(authored));
  // This pointer is read again after the load, so the feature has to keep the replaced record
  // alive for those still bound to it.
  game::PlayerSaveData* before = &save->GetPlayerSaveData();
  std::vector<int> oldCash;
  auto sub = save->GetMoneySaveData(MoneyType::Cash)->Value.Subscribe([&](int v) { oldCash.push_back(v); });

  save->LoadGame();
  EXPECT_NE(&save->GetPlayerSaveData(), before);
  EXPECT_EQ(Live(), game::ToJson(*stored));
  EXPECT_TRUE(save->GetGuidSaveData().GuidStepSaveDataList.empty());
  EXPECT_EQ(save->GetBoughtWeapons().ListData.size(), 2u);

  // Whoever bound to the authored record keeps watching that object, which is still alive.
  save->GetMoneySaveData(MoneyType::Cash)->Value.SetValue(1);
  // The 100 came on subscribing. The 1 went to the new record's Cash, so neither the old watcher
  // nor the old value may see it.
  EXPECT_EQ(oldCash, std::vector<int>{100});
  EXPECT_EQ(before->MoneySaveDataList[0]->Value.Value(), 100);
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(SaveFeatureTest, SavingStoresExactlyTheRecordsFieldsAndLoadsBackEqual) {
  // The full record has at least one entry in each list, which the [0] lookups below need; the
  // starting record has no levels or guides.
  save->SetStartingRecord(test::FullRecord());
  ASSERT_TRUE(save->SaveGame());
  const json stored = Stored();

  // Collects the field names of one object. Comparing them as whole sets makes an extra field fail
  // just as a missing one does.
  auto keys = [](const json& object) {
    std::set<std::string> out;
    for (const auto& item : object.items()) out.insert(item.key());
    return out;
  };
  using Keys = std::set<std::string>;
  EXPECT_EQ(keys(stored), (Keys{"LevelSaveData", "SettingsSaveData", "PlayerSaveData", "GuidSaveData"}));
  EXPECT_EQ(keys(stored["LevelSaveData"]),
            (Keys{"CurrentLevel", "LevelsLoopsAmount", "LevelsDoneForLeaderboard", "LevelDataList"}));
  EXPECT_EQ(keys(stored["LevelSaveData"]["LevelDataList"][0]), (Keys{"Id"}));
  EXPECT_EQ(keys(stored["SettingsSaveData"]), (Keys{"LanguageType", "SfxVolume", "MusicVolume"}));
  EXPECT_EQ(keys(stored["PlayerSaveData"]), (Keys{"MoneySaveDataList", "SelectedWeapon", "BoughtWeapons"}));
  EXPECT_EQ(keys(stored["PlayerSaveData"]["MoneySaveDataList"][0]), (Keys{"Type", "Value"}));
  EXPECT_EQ(keys(stored["PlayerSaveData"]["BoughtWeapons"]), (Keys{"ListData"}));
  EXPECT_EQ(keys(stored["PlayerSaveData"]["BoughtWeapons"]["ListData"][0]), (Keys{"Name", "UpgradeLevel"}));
  EXPECT_EQ(keys(stored["GuidSaveData"]), (Keys{"GuidStepSaveDataList"}));
  EXPECT_EQ(keys(stored["GuidSaveData"]["GuidStepSaveDataList"][0]), (Keys{"Name", "StepId", "IsDone"}));
  EXPECT_EQ(stored["PlayerSaveData"]["SelectedWeapon"], 4);  // enumerations as their numbers

  // A second feature stands for the next start of the game. It begins with the starting record, so
  // being equal to the full record can only come from the file.
  auto& next = engine::CreateObject("NextRun").AddComponent<game::SaveFeature>();
  next.SetStartingRecord(test::StartingRecord());
  next.SetLimits(test::Limits());
  next.LoadGame();
  EXPECT_EQ(game::ToJson(next.liveRecord()), Live());
  EXPECT_NE(&next.GetPlayerSaveData(), &save->GetPlayerSaveData());
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(SaveFeatureTest, AChangeReachesTheFileOnlyAtTheNextSave) {
  ASSERT_TRUE(save->SaveGame());
  save->GetMoneySaveData(MoneyType::Gold)->Value.SetValue(77);
  // Gold is entry 1 of the starting record with a value of 5. The file keeps that 5 until the
  // second save, although the live value is already 77.
  EXPECT_EQ(Stored()["PlayerSaveData"]["MoneySaveDataList"][1]["Value"], 5);
  ASSERT_TRUE(save->SaveGame());
  EXPECT_EQ(Stored()["PlayerSaveData"]["MoneySaveDataList"][1]["Value"], 77);
  // The record stays the one live object: a save does not replace it.
  EXPECT_EQ(save->GetMoneySaveData(MoneyType::Gold)->Value.Value(), 77);
}

TEST_F(SaveFeatureTest, ABadFileIsKeptAsideAndTheGameGoesOnFromTheAuthoredRecord) {
  json stored = game::ToJson(*test::FullRecord());
  // One text where a number belongs, deep inside an otherwise valid record, is enough to have the
  // whole file refused.
  stored["PlayerSaveData"]["MoneySaveDataList"][1]["Value"] = "a lot";
  dir.Put("Saves.json", stored.dump());
  game::PlayerSaveData* before = &save->GetPlayerSaveData();

  save->LoadGame();
  EXPECT_EQ(&save->GetPlayerSaveData(), before);
  // Cash is 100 as authored, so none of the values that could be read from the bad file were taken
  // over.
  EXPECT_EQ(save->GetMoneySaveData(MoneyType::Cash)->Value.Value(), 100);
  EXPECT_FALSE(fs::exists(File()));
  std::set<std::string> files = dir.Files();
  ASSERT_EQ(files.size(), 1u);
  // Only the start of the new name is checked; what follows it may vary.
  EXPECT_EQ(files.begin()->rfind("Saves.json.bad-", 0), 0u);
  EXPECT_EQ(json::parse(test::SaveDir::Read(dir.data() / *files.begin())), stored);
  // The warning has to name the file and the JSON path of the bad value, which is entry 1 of the
  // money list.
  EXPECT_TRUE(log.Contains(engine::log::Level::Warning,
                           File().string() + ": /PlayerSaveData/MoneySaveDataList/1/Value"))
      << (log.entries().empty() ? "" : log.entries()[0].text);

  // The next save point writes the authored record; the bad file stays aside.
  ASSERT_TRUE(save->SaveGame());
  // The two files are the new Saves.json and the one kept aside.
  EXPECT_EQ(dir.Files().size(), 2u);
}

// Permission denied is no sign of a bad save: the file stays as it is, the game runs from the starting
// record, and no save point of the run writes over the file.
TEST_F(SaveFeatureTest, ASaveThatCannotBeReadIsLeftUntouchedAndNeverOverwritten) {
  Store(*test::FullRecord());
  const std::string before = test::SaveDir::Read(File());
  // Takes all permissions from the file, so opening it fails although its content is good.
  ASSERT_EQ(::chmod(File().c_str(), 0), 0);
  game::PlayerSaveData* authored = &save->GetPlayerSaveData();

  // Root may open a file whatever its mode, so these steps run without privileges. The number
  // returned tells which check failed, and 0 means that all passed.
  const int result = dir.RunWithoutPrivileges([&] {
    save->LoadGame();
    if (&save->GetPlayerSaveData() != authored) return 1;  // the starting record stays live
    if (save->SaveGame()) return 2;
    // A reset without a default record stops before it saves, so one is set here to make RestSaves
    // reach the refused write.
    save->SetDefaultRecord(test::StartingRecord());
    save->RestSaves();  // saves too, and is refused too
    if (!log.Contains(engine::log::Level::Warning, "cannot open the file: Permission denied")) return 3;
    if (!log.Contains(engine::log::Level::Error, "this run does not write over it")) return 4;
    return 0;
  });
  EXPECT_EQ(result, 0);
  // Gives the permissions back so that the test can read the file and compare it.
  ASSERT_EQ(::chmod(File().c_str(), 0600), 0);
  EXPECT_EQ(test::SaveDir::Read(File()), before);
  // No copy was put aside either: an unreadable file is handled differently from one with bad
  // content.
  EXPECT_EQ(dir.Files(), (std::set<std::string>{"Saves.json"}));
}

TEST_F(SaveFeatureTest, GettersHandOutObjectsOfTheLiveRecord) {
  // Comparing addresses shows that the getters return the record's own objects, so a change or
  // subscription made through them acts on what gets saved.
  EXPECT_EQ(&save->GetSFXVolume(), &save->GetSettingsSaveData().SfxVolume);
  EXPECT_EQ(&save->GetMusicVolume(), &save->GetSettingsSaveData().MusicVolume);
  EXPECT_EQ(&save->GetSelectedWeaponName(), &save->GetPlayerSaveData().SelectedWeapon);
  EXPECT_EQ(save->GetMoneySaveData(MoneyType::Gold), save->GetPlayerSaveData().MoneySaveDataList[1]);

  // Removes Gold, the last entry. The lookup then returns null and does not create an entry, so
  // callers have to check.
  save->GetPlayerSaveData().MoneySaveDataList.pop_back();
  EXPECT_EQ(save->GetMoneySaveData(MoneyType::Gold), nullptr);

  // The starting record has no level entries, so there is nothing to match the current level.
  EXPECT_EQ(save->GetCurrentLevelData(), nullptr);
  auto entry = std::make_shared<game::LevelData>();
  save->GetLevelSaveData().LevelDataList.push_back(entry);
  EXPECT_EQ(save->GetCurrentLevelData(), entry);  // Id 0 matches CurrentLevel 0
  save->GetLevelSaveData().CurrentLevel.SetValue(1);
  EXPECT_EQ(save->GetCurrentLevelData(), nullptr);
}

TEST_F(SaveFeatureTest, AGuideWithoutProgressGetsExactlyOneNewEntry) {
  auto& list = save->GetGuidSaveData().GuidStepSaveDataList;
  // Unlike the money and level lookups, this one adds what it does not find: the first call
  // appends an entry at step 0, not done, and the second returns that same object.
  auto first = save->GetGuidStepSaveData(GuidName::BuyNewWeapon);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(first->Name, GuidName::BuyNewWeapon);
  EXPECT_EQ(first->StepId, 0);
  EXPECT_FALSE(first->IsDone);
  EXPECT_EQ(save->GetGuidStepSaveData(GuidName::BuyNewWeapon), first);
  EXPECT_EQ(list.size(), 1u);
  EXPECT_FALSE(fs::exists(File()));  // nothing saved
}

TEST_F(SaveFeatureTest, BoughtWeaponLookupsAgreeBeforeAndAfterAPurchase) {
  // Runs over each weapon number from 0 up to the count, so the yes/no lookup and the one
  // returning the entry can differ for none of them.
  auto agree = [&] {
    for (int n = 0; n < game::EnumCount<WeaponName>(); ++n) {
      const auto name = static_cast<WeaponName>(n);
      EXPECT_EQ(save->HaveWeaponInBought(name), save->GetBoughWeapon(name) != nullptr) << n;
    }
  };
  agree();
  EXPECT_TRUE(save->HaveWeaponInBought(WeaponName::Colt));
  EXPECT_FALSE(save->HaveWeaponInBought(WeaponName::MP5));

  // The weapon is added through the reactive collection, yet it must also reach ListData: the file
  // below holds two entries, the Colt from the start and this MP5.
  save->GetBoughtWeapons().ReactiveCollection.Add(test::Weapon(WeaponName::MP5, 0));
  agree();
  EXPECT_TRUE(save->HaveWeaponInBought(WeaponName::MP5));
  ASSERT_TRUE(save->SaveGame());
  EXPECT_EQ(Stored()["PlayerSaveData"]["BoughtWeapons"]["ListData"].size(), 2u);
}

TEST_F(SaveFeatureTest, ResetMakesACopyOfTheDefaultLiveSoASecondResetStillRestoresIt) {
  save->SetDefaultRecord(test::StartingRecord());
  save->GetMoneySaveData(MoneyType::Cash)->Value.SetValue(5000);
  std::vector<int> watched;
  // Subscribed after Cash was set to 5000, so that is the first value it gets. A second value
  // would mean that the reset wrote into the old record instead of replacing it.
  auto sub = save->GetMoneySaveData(MoneyType::Cash)->Value.Subscribe([&](int v) { watched.push_back(v); });

  save->RestSaves();
  EXPECT_EQ(save->GetMoneySaveData(MoneyType::Cash)->Value.Value(), 100);
  // The test makes no SaveGame call, so RestSaves itself has to write the file.
  EXPECT_EQ(Stored()["PlayerSaveData"]["MoneySaveDataList"][0]["Value"], 100);
  EXPECT_EQ(watched, std::vector<int>{5000});  // still on the previous record

  // Changes the record that the first reset made live. If that were the default record itself, the
  // second reset would bring back 1 instead of 100.
  save->GetMoneySaveData(MoneyType::Cash)->Value.SetValue(1);
  save->RestSaves();
  EXPECT_EQ(save->GetMoneySaveData(MoneyType::Cash)->Value.Value(), 100);
}

TEST_F(SaveFeatureTest, AResetWithoutADefaultRecordChangesNothing) {
  game::PlayerSaveData* before = &save->GetPlayerSaveData();
  // With no default to copy, the reset has to leave the live record in place and must not save
  // either.
  save->RestSaves();
  EXPECT_EQ(&save->GetPlayerSaveData(), before);
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "no default save record"));
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(SaveFeatureTest, AutoSaveStoresEveryTwentySecondsAndAFrame) {
  save->StartRoutine(save->AutoSaveIE());
  std::vector<int> savedAtFrame;
  for (int frame = 1; frame <= 90; ++frame) {  // 45 s at 0.5 s a frame
    // Writes the frame number into the record before each step, so the number found in the file
    // tells which frame saved it.
    save->GetLevelSaveData().LevelsDoneForLeaderboard.SetValue(frame);
    loop.Step(0.5f);
    if (fs::exists(File())) {
      const int stored = Stored()["LevelSaveData"]["LevelsDoneForLeaderboard"];
      // The file is read in each frame once it exists, so only a changed number counts as a new
      // save. A third save would fall in frame 40 + 41 + 41 = 122, past the 90 frames run here.
      if (savedAtFrame.empty() || stored != savedAtFrame.back()) savedAtFrame.push_back(stored);
    }
  }
  // 20 s are up in frame 40; after the save, one frame, then the next 20 s from frame 41 end in frame 81.
  EXPECT_EQ(savedAtFrame, (std::vector<int>{40, 81}));
}

TEST_F(SaveFeatureTest, DeletingThePluginsEditorSaveLogsEachOutcome) {
  const fs::path file = dir.root() / "plugin" / "saves.json";
  save->SetCloudSavesFile(file);

  save->DeleteCloudSaves();
  // The messages are in Russian: file not found, file deleted, error while deleting. Index 0 means
  // that the message is the first one logged since the last Clear.
  EXPECT_EQ(log.IndexOf("Файл не найден: " + file.string()), 0);
  EXPECT_EQ(log.entries()[0].level, engine::log::Level::Warning);

  log.Clear();
  fs::create_directories(file.parent_path());
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is deleted.
  std::ofstream(file) << "{}";
  save->DeleteCloudSaves();
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(log.IndexOf("Файл успешно удалён: " + file.string()), 0);
  EXPECT_EQ(log.entries()[0].level, engine::log::Level::Info);

  log.Clear();
  // The file was deleted above, so its path is free to become a folder.
  fs::create_directories(file / "inside");  // a folder that is not empty cannot be removed
  save->DeleteCloudSaves();
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].level, engine::log::Level::Error);
  // Only the start is compared, as the rest of the text depends on the error.
  EXPECT_EQ(log.entries()[0].text.rfind("Ошибка при удалении файла: ", 0), 0u) << log.entries()[0].text;
  EXPECT_TRUE(fs::exists(file / "inside"));
}

}  // namespace
