#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/di/injectable.h"
#include "engine/io/reader.h"
#include "engine/save/store.h"
#include "game/data/save/save_data.h"
#include "game/data/types/enum_info.h"
#include "game/services/save_repair.h"

namespace game {

// The record stored under `key`, repaired; null when nothing usable is stored (a bad file is kept aside by
// the store).
std::unique_ptr<SaveData> LoadSaveData(engine::save::Store& store, std::string_view key,
                                       const SaveData& authored, const SaveLimits& limits);

// An authored record file (the stored layout). Throws engine::io::LoadError naming the file and field.
std::unique_ptr<SaveData> LoadAuthoredSaveData(const std::filesystem::path& file);

// Owns the one live save record: loads it once at start-up, stores it whole under "Saves" at the save
// points, and hands out its parts. A scene component of the root scene.
class SaveFeature : public engine::Component, public engine::di::Injectable {
 public:
  static constexpr std::string_view kSaveKey = "Saves";

  SaveFeature();
  ~SaveFeature() override;

  void Inject(engine::di::Resolver& resolver) override;

  // Settings, given before LoadGame. The data folder defaults to DataDirFromEnvironment(); the limits come
  // from the injected AllWeaponsConfig, the level count from the build list at the load, the guides' step
  // counts from whoever knows them.
  void SetDataDir(std::filesystem::path dataDir);
  void SetLimits(const SaveLimits& limits) { _limits = limits; }
  SaveLimits& limits() { return _limits; }
  engine::save::Store& store();
  // The platform plug-in's editor-side save file that DeleteCloudSaves removes; by default
  // platform/editor/saves.json of the assets folder.
  void SetCloudSavesFile(std::filesystem::path file) { _cloudSavesFile = std::move(file); }
  std::filesystem::path cloudSavesFile() const;

  // Authored data: the starting record (live until LoadGame replaces it) and the record RestSaves restores.
  void SetStartingRecord(std::unique_ptr<SaveData> record);
  void SetDefaultRecord(std::unique_ptr<SaveData> record) { _defaultSaveData = std::move(record); }

  // Persistence.
  void LoadGame();
  bool SaveGame();  // false when the store could not write (it has logged why)
  void RestSaves();
  engine::Routine AutoSaveIE();
  void DeleteCloudSaves();

  // The whole live record, for tools and tests; the game goes through the getters below.
  const SaveData& liveRecord() const { return *_saveData; }

  // Getters: objects of the live record, never copies; searches take the first match.
  LevelSaveData& GetLevelSaveData() { return _saveData->LevelSaveData; }
  SettingsSaveData& GetSettingsSaveData() { return _saveData->SettingsSaveData; }
  PlayerSaveData& GetPlayerSaveData() { return _saveData->PlayerSaveData; }
  GuidSaveData& GetGuidSaveData() { return _saveData->GuidSaveData; }
  engine::rx::ReactiveProperty<float>& GetSFXVolume() { return _saveData->SettingsSaveData.SfxVolume; }
  engine::rx::ReactiveProperty<float>& GetMusicVolume() { return _saveData->SettingsSaveData.MusicVolume; }
  engine::rx::ReactiveProperty<WeaponName>& GetSelectedWeaponName() {
    return _saveData->PlayerSaveData.SelectedWeapon;
  }
  std::shared_ptr<MoneySaveData> GetMoneySaveData(MoneyType type);  // null when there is none
  std::shared_ptr<LevelData> GetCurrentLevelData();                 // null when there is none
  ReactiveCollectionWrapper<WeaponSaveData>& GetBoughtWeapons();
  std::shared_ptr<WeaponSaveData> GetBoughWeapon(WeaponName name);  // null when not bought
  bool HaveWeaponInBought(WeaponName name);
  // Appends a fresh entry (step 0, not done) when the guide has none; nothing is saved.
  std::shared_ptr<GuidStepSaveData> GetGuidStepSaveData(GuidName guidName);

  // Editor data that no operation reads.
  bool _useCloudSaves = false;
  std::unique_ptr<SaveData> level_1, level_2, level_3, level_4, level_5, level_6, level_7, level_8, level_9,
      level_10, level_11, level_12, level_13, level_14, level_15, level_16, level_17, level_18, level_19,
      level_20, level_21, level_22, level_23, level_24;

 private:
  void MakeLive(std::unique_ptr<SaveData> record);

  std::unique_ptr<SaveData> _saveData;
  std::unique_ptr<SaveData> _defaultSaveData;
  // Records replaced by a load or a reset. Views that bound to them keep watching them, so they must
  // outlive those views: they go with this component.
  std::vector<std::unique_ptr<SaveData>> _replaced;
  SaveLimits _limits;
  std::filesystem::path _dataDir;
  std::unique_ptr<engine::save::Store> _store;
  std::filesystem::path _cloudSavesFile;
};

// Reads a SaveFeature's authored fields from a scene: "_useCloudSaves", and "_saveData",
// "_defaultSaveData", "level_1" … "level_24" as paths of record files under the assets folder.
void ReadSaveFeatureFields(SaveFeature& feature, const engine::io::Reader& r);

}  // namespace game
