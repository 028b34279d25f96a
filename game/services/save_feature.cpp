/*
 * Reads the save record from the store, mends it, makes it live and writes it back whole. LoadGame
 * hands the current live record to the repair as the source of fallback values, so
 * SetStartingRecord has to come before it; when nothing usable is stored, that starting record
 * stays live. MakeLive does the swap for loading and resetting alike, and the getters search
 * whichever record is live at the call.
 */
#include "game/services/save_feature.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "engine/io/json_file.h"
#include "engine/io/load_error.h"
#include "engine/save/data_dir.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/data/save/save_data_json.h"
#include "game/flow/level_scene_name.h"
#include "game/tools/game_extensions.h"

namespace game {
namespace fs = std::filesystem;

namespace {

constexpr float kAutoSavePeriod = 20.0f;

}  // namespace

std::unique_ptr<SaveData> LoadSaveData(engine::save::Store& store, std::string_view key,
                                       const SaveData& authored, const SaveLimits& limits) {
  std::unique_ptr<SaveData> loaded;
  const engine::save::LoadResult result = store.Load(key, [&](const engine::io::Reader& r) {
    auto record = std::make_unique<SaveData>();  // a failed read leaves a partial record: never use it
    Read(r, *record);
    loaded = std::move(record);
  });
  // The dereference below relies on Loaded meaning that the callback ran to its end. Any other
  // status gives null, and the caller keeps the record it has.
  if (result.status != engine::save::LoadStatus::Loaded) return nullptr;
  // The path only labels the warnings. The mended record is not written back here, so the file
  // keeps its old values until the next SaveGame.
  RepairSaveData(*loaded, authored, limits, store.PathOf(key).string());
  return loaded;
}

// Unlike LoadSaveData, this neither repairs the record nor catches anything: a bad authored file
// throws out to the caller.
std::unique_ptr<SaveData> LoadAuthoredSaveData(const fs::path& file) {
  const nlohmann::json doc = engine::io::ReadJsonFile(file);
  auto record = std::make_unique<SaveData>();
  Read(engine::io::Reader(doc, file.string()), *record);
  return record;
}

// Starts with a default-built record, because the getters and SaveGame dereference _saveData
// unchecked.
SaveFeature::SaveFeature() : _saveData(std::make_unique<SaveData>()) {}

SaveFeature::~SaveFeature() = default;

void SaveFeature::Inject(engine::di::Resolver& resolver) {
  if (const AllWeaponsConfig* weapons = resolver.TryResolve<AllWeaponsConfig>()) {
    const SaveLimits fromConfig = LimitsFrom(*weapons);
    // Only this field is taken over: LimitsFrom leaves the level count and guide steps at 0, and
    // assigning the whole struct would wipe values set earlier.
    _limits.weaponLevels = fromConfig.weaponLevels;
  }
}

void SaveFeature::SetDataDir(fs::path dataDir) {
  _dataDir = std::move(dataDir);
  // The next store() call opens a store on the new folder. A reference taken from store() before
  // this point dangles.
  _store.reset();
}

engine::save::Store& SaveFeature::store() {
  if (!_store)
    _store = std::make_unique<engine::save::Store>(_dataDir.empty() ? engine::save::DataDirFromEnvironment()
                                                                    : _dataDir);
  return *_store;
}

void SaveFeature::SetStartingRecord(std::unique_ptr<SaveData> record) { MakeLive(std::move(record)); }

// `record` must not be null. References the getters gave out earlier stay valid but point into the
// parked record, so changes made through them no longer reach SaveGame; fetch them again after a
// load or a reset.
void SaveFeature::MakeLive(std::unique_ptr<SaveData> record) {
  if (_saveData) _replaced.push_back(std::move(_saveData));
  _saveData = std::move(record);
}

fs::path SaveFeature::cloudSavesFile() const {
  if (!_cloudSavesFile.empty()) return _cloudSavesFile;
  return engine::Frame().assets.Resolve("platform/editor/saves.json");
}

void SaveFeature::LoadGame() {
  // A count given beforehand through SetLimits or limits() wins over the build list.
  if (_limits.levelCount == 0) _limits.levelCount = CountLevelScenes();
  if (std::unique_ptr<SaveData> loaded = LoadSaveData(store(), kSaveKey, *_saveData, _limits))
    MakeLive(std::move(loaded));
}

bool SaveFeature::SaveGame() { return store().Write(kSaveKey, ToJson(*_saveData)); }

void SaveFeature::RestSaves() {
  if (!_defaultSaveData) {
    engine::log::Error("RestSaves: no default save record is set; the live record stays");
    return;
  }
  // A copy, so the default stays as authored however the game then changes the live record.
  MakeLive(std::make_unique<SaveData>(GameExtensions::DeepCopy(*_defaultSaveData)));
  // Written at once, so that a restart before the next auto-save does not bring the old progress
  // back.
  SaveGame();
}

// The first write comes one period after the start, and later ones a period plus a frame apart.
// The loop has no end of its own; it lasts as long as its runner keeps it going.
engine::Routine SaveFeature::AutoSaveIE() {
  for (;;) {
    co_await engine::WaitForSeconds{kAutoSavePeriod};
    SaveGame();
    co_await engine::NextFrame{};
  }
}

// A missing file is only a warning, and file system errors end in the log instead of reaching the
// caller. The record in the store is not touched.
void SaveFeature::DeleteCloudSaves() {
  const fs::path file = cloudSavesFile();
  const std::string path = file.string();
  try {
    if (!fs::exists(file)) {
      engine::log::Warning("Файл не найден: {}", path);
      return;
    }
    fs::remove(file);
    engine::log::Info("Файл успешно удалён: {}", path);
  } catch (const fs::filesystem_error& e) {
    engine::log::Error("Ошибка при удалении файла: {}", e.what());
  }
}

std::shared_ptr<MoneySaveData> SaveFeature::GetMoneySaveData(MoneyType type) {
  for (const auto& entry : _saveData->PlayerSaveData.MoneySaveDataList)
    if (entry->Type == type) return entry;
  return nullptr;
}

// Matches by Id, not by position in the list. With 10 levels the repair keeps ids 0 to 9 but lets
// CurrentLevel stand at 10, so null is a normal result after the last level is won.
std::shared_ptr<LevelData> SaveFeature::GetCurrentLevelData() {
  const int current = _saveData->LevelSaveData.CurrentLevel.Value();
  for (const auto& entry : _saveData->LevelSaveData.LevelDataList)
    if (entry->Id.Value() == current) return entry;
  return nullptr;
}

ReactiveCollectionWrapper<WeaponSaveData>& SaveFeature::GetBoughtWeapons() {
  ReactiveCollectionWrapper<WeaponSaveData>& bought = _saveData->PlayerSaveData.BoughtWeapons;
  bought.UpdateCollection();
  return bought;
}

std::shared_ptr<WeaponSaveData> SaveFeature::GetBoughWeapon(WeaponName name) {
  for (const auto& weapon : GetBoughtWeapons().ListData)
    if (weapon->Name == name) return weapon;
  return nullptr;
}

bool SaveFeature::HaveWeaponInBought(WeaponName name) {
  ReactiveCollectionWrapper<WeaponSaveData>& bought = _saveData->PlayerSaveData.BoughtWeapons;
  bought.UpdateCollection();
  for (const auto& weapon : bought.ReactiveCollection)
    if (weapon->Name == name) return true;
  return false;
}

std::shared_ptr<GuidStepSaveData> SaveFeature::GetGuidStepSaveData(GuidName guidName) {
  auto& list = _saveData->GuidSaveData.GuidStepSaveDataList;
  for (const auto& entry : list)
    if (entry->Name == guidName) return entry;
  auto entry = std::make_shared<GuidStepSaveData>();
  entry->Name = guidName;
  // The list and the caller share this object, so progress written to it goes out with the next
  // SaveGame, and a second call for the same guide finds it.
  list.push_back(entry);
  return entry;
}

void ReadSaveFeatureFields(SaveFeature& feature, const engine::io::Reader& r) {
  auto record = [&](std::string_view key) -> std::unique_ptr<SaveData> {
    const engine::io::Reader at = r.Child(key);
    const fs::path file = engine::Frame().assets.Resolve(at.As<std::string>());
    if (!fs::is_regular_file(file)) at.Fail("no save record at '" + file.string() + "'");
    return LoadAuthoredSaveData(file);
  };
  r.Get("_useCloudSaves", feature._useCloudSaves);
  if (r.Has("_saveData")) feature.SetStartingRecord(record("_saveData"));
  if (r.Has("_defaultSaveData")) feature.SetDefaultRecord(record("_defaultSaveData"));
  // The position gives the key: index 0 reads "level_1" and index 23 reads "level_24", so the
  // order here must match the numbering.
  std::unique_ptr<SaveData>* presets[] = {
      &feature.level_1,  &feature.level_2,  &feature.level_3,  &feature.level_4,  &feature.level_5,
      &feature.level_6,  &feature.level_7,  &feature.level_8,  &feature.level_9,  &feature.level_10,
      &feature.level_11, &feature.level_12, &feature.level_13, &feature.level_14, &feature.level_15,
      &feature.level_16, &feature.level_17, &feature.level_18, &feature.level_19, &feature.level_20,
      &feature.level_21, &feature.level_22, &feature.level_23, &feature.level_24,
  };
  for (size_t i = 0; i < std::size(presets); ++i) {
    const std::string key = "level_" + std::to_string(i + 1);
    if (r.Has(key)) *presets[i] = record(key);
  }
}

}  // namespace game
