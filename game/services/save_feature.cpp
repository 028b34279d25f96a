#include "game/services/save_feature.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "engine/io/load_error.h"
#include "engine/save/data_dir.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/data/save/save_data_json.h"
#include "game/tools/game_extensions.h"

namespace game {
namespace fs = std::filesystem;

namespace {

constexpr float kAutoSavePeriod = 20.0f;

template <class E>
size_t Index(E value) {
  return static_cast<size_t>(value);
}

template <class E>
std::string Describe(E value) {
  return IsDefined(value) ? std::string(EnumName(value)) : std::to_string(static_cast<int>(value));
}

class Repair {
 public:
  Repair(const SaveData& authored, const SaveLimits& limits, std::string_view file)
      : authored_(authored), limits_(limits), file_(file) {}

  void Money(std::vector<std::shared_ptr<MoneySaveData>>& money) const {
    std::array<bool, EnumCount<MoneyType>()> seen{};
    std::vector<std::shared_ptr<MoneySaveData>> kept;
    for (size_t i = 0; i < money.size(); ++i) {
      const MoneyType type = money[i]->Type;
      const std::string field = fmt::format("/PlayerSaveData/MoneySaveDataList/{}/Type", i);
      if (!IsDefined(type)) {
        Warn(field, fmt::format("unknown money type {}; dropped the entry", static_cast<int>(type)));
      } else if (seen[Index(type)]) {
        Warn(field, fmt::format("a second {} entry; kept the first", EnumName(type)));
      } else {
        seen[Index(type)] = true;
        kept.push_back(money[i]);
      }
    }
    for (int t = 0; t < EnumCount<MoneyType>(); ++t) {
      if (seen[static_cast<size_t>(t)]) continue;
      const auto type = static_cast<MoneyType>(t);
      auto entry = std::make_shared<MoneySaveData>();
      entry->Type = type;
      for (const auto& from : authored_.PlayerSaveData.MoneySaveDataList) {
        if (from->Type != type) continue;
        entry->Value.SetValue(from->Value.Value());
        break;
      }
      Warn("/PlayerSaveData/MoneySaveDataList", fmt::format("no {} entry; took {} from the starting record",
                                                            EnumName(type), entry->Value.Value()));
      kept.push_back(std::move(entry));
    }
    money = std::move(kept);
  }

  void Weapons(PlayerSaveData& player) const {
    std::vector<std::shared_ptr<WeaponSaveData>>& bought = player.BoughtWeapons.ListData;
    std::array<bool, EnumCount<WeaponName>()> seen{};
    std::vector<std::shared_ptr<WeaponSaveData>> kept;
    for (size_t i = 0; i < bought.size(); ++i) {
      WeaponSaveData& weapon = *bought[i];
      const std::string field = fmt::format("/PlayerSaveData/BoughtWeapons/ListData/{}", i);
      if (!IsDefined(weapon.Name)) {
        Warn(field + "/Name", fmt::format("unknown weapon {}; dropped it", static_cast<int>(weapon.Name)));
        continue;
      }
      if (seen[Index(weapon.Name)]) {
        Warn(field + "/Name", fmt::format("{} bought twice; kept the first", EnumName(weapon.Name)));
        continue;
      }
      seen[Index(weapon.Name)] = true;
      const int levels = limits_.weaponLevels[Index(weapon.Name)];
      const int level = weapon.UpgradeLevel.Value();
      const int fixed = levels > 0 ? std::clamp(level, 0, levels - 1) : std::max(level, 0);
      if (fixed != level) {
        Warn(field + "/UpgradeLevel",
             fmt::format("{} has no upgrade level {}; set {}", EnumName(weapon.Name), level, fixed));
        weapon.UpgradeLevel.SetValue(fixed);
      }
      kept.push_back(bought[i]);
    }
    bought = std::move(kept);

    if (bought.empty()) {
      for (const auto& from : authored_.PlayerSaveData.BoughtWeapons.ListData) {
        auto copy = std::make_shared<WeaponSaveData>();
        copy->Name = from->Name;
        copy->UpgradeLevel.SetValue(from->UpgradeLevel.Value());
        bought.push_back(std::move(copy));
      }
      Warn("/PlayerSaveData/BoughtWeapons/ListData", "no bought weapon; took the starting record's");
    }

    const WeaponName selected = player.SelectedWeapon.Value();
    const bool isBought =
        std::any_of(bought.begin(), bought.end(), [&](const auto& w) { return w->Name == selected; });
    if (!isBought && !bought.empty()) {
      Warn("/PlayerSaveData/SelectedWeapon", fmt::format("{} is not a bought weapon; selected {}",
                                                         Describe(selected), EnumName(bought.front()->Name)));
      player.SelectedWeapon.SetValue(bought.front()->Name);
    }
  }

  void Settings(SettingsSaveData& settings) const {
    const SettingsSaveData& from = authored_.SettingsSaveData;
    if (!IsDefined(settings.LanguageType.Value())) {
      const Language fallback =
          IsDefined(from.LanguageType.Value()) ? from.LanguageType.Value() : Language::English;
      Warn("/SettingsSaveData/LanguageType",
           fmt::format("unknown language {}; set {}", static_cast<int>(settings.LanguageType.Value()),
                       EnumName(fallback)));
      settings.LanguageType.SetValue(fallback);
    }
    Volume("/SettingsSaveData/SfxVolume", settings.SfxVolume, from.SfxVolume.Value());
    Volume("/SettingsSaveData/MusicVolume", settings.MusicVolume, from.MusicVolume.Value());
  }

  void Guides(std::vector<std::shared_ptr<GuidStepSaveData>>& steps) const {
    std::vector<std::shared_ptr<GuidStepSaveData>> kept;
    for (size_t i = 0; i < steps.size(); ++i) {
      GuidStepSaveData& step = *steps[i];
      const std::string field = fmt::format("/GuidSaveData/GuidStepSaveDataList/{}", i);
      if (!IsDefined(step.Name)) {
        Warn(field + "/Name",
             fmt::format("unknown guide {}; dropped the entry", static_cast<int>(step.Name)));
        continue;
      }
      // A finished guide's index is one past its last step and is never read again.
      if (!step.IsDone) {
        const int count = limits_.guidSteps[Index(step.Name)];
        const int fixed = count > 0 ? std::clamp(step.StepId, 0, count - 1) : std::max(step.StepId, 0);
        if (fixed != step.StepId) {
          Warn(field + "/StepId",
               fmt::format("{} has no step {}; set {}", EnumName(step.Name), step.StepId, fixed));
          step.StepId = fixed;
        }
      }
      kept.push_back(steps[i]);
    }
    steps = std::move(kept);
  }

 private:
  void Volume(std::string_view field, engine::rx::ReactiveProperty<float>& volume, float authored) const {
    const float value = volume.Value();
    float fixed = value;
    if (std::isnan(value))
      fixed = std::isnan(authored) ? 1.0f : std::clamp(authored, 0.0f, 1.0f);
    else
      fixed = std::clamp(value, 0.0f, 1.0f);
    if (fixed == value) return;
    Warn(field, fmt::format("volume {} is outside 0..1; set {}", value, fixed));
    volume.SetValue(fixed);
  }

  void Warn(std::string_view field, std::string_view what) const {
    engine::log::Warning("{}: {}: {}", file_, field, what);
  }

  const SaveData& authored_;
  const SaveLimits& limits_;
  std::string_view file_;
};

}  // namespace

SaveLimits LimitsFrom(const AllWeaponsConfig& weapons) {
  SaveLimits limits;
  for (int n = 0; n < EnumCount<WeaponName>(); ++n)
    if (const WeaponConfig* config = weapons.GetWeaponConfig(static_cast<WeaponName>(n)))
      limits.weaponLevels[static_cast<size_t>(n)] = config->LevelCount();
  return limits;
}

void RepairSaveData(SaveData& save, const SaveData& authored, const SaveLimits& limits,
                    std::string_view file) {
  const Repair repair(authored, limits, file);
  repair.Money(save.PlayerSaveData.MoneySaveDataList);
  repair.Weapons(save.PlayerSaveData);
  repair.Settings(save.SettingsSaveData);
  repair.Guides(save.GuidSaveData.GuidStepSaveDataList);
}

std::unique_ptr<SaveData> LoadSaveData(engine::save::Store& store, std::string_view key,
                                       const SaveData& authored, const SaveLimits& limits) {
  std::unique_ptr<SaveData> loaded;
  const engine::save::LoadResult result = store.Load(key, [&](const engine::io::Reader& r) {
    auto record = std::make_unique<SaveData>();  // a failed read leaves a partial record: never use it
    Read(r, *record);
    loaded = std::move(record);
  });
  if (result.status != engine::save::LoadStatus::Loaded) return nullptr;
  RepairSaveData(*loaded, authored, limits, store.PathOf(key).string());
  return loaded;
}

std::unique_ptr<SaveData> LoadAuthoredSaveData(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw engine::io::LoadError(file.string() + ": cannot open");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) throw engine::io::LoadError(file.string() + ": not valid JSON");
  auto record = std::make_unique<SaveData>();
  Read(engine::io::Reader(doc, file.string()), *record);
  return record;
}

SaveFeature::SaveFeature()
    : _saveData(std::make_unique<SaveData>()),
      _cloudSavesFile(fs::path(HC_ASSETS_DIR) / "platform" / "editor" / "saves.json") {}

SaveFeature::~SaveFeature() = default;

void SaveFeature::Inject(engine::di::Resolver& resolver) {
  if (const AllWeaponsConfig* weapons = resolver.TryResolve<AllWeaponsConfig>()) {
    const SaveLimits fromConfig = LimitsFrom(*weapons);
    _limits.weaponLevels = fromConfig.weaponLevels;
  }
}

void SaveFeature::SetDataDir(fs::path dataDir) {
  _dataDir = std::move(dataDir);
  _store.reset();
}

engine::save::Store& SaveFeature::store() {
  if (!_store)
    _store = std::make_unique<engine::save::Store>(_dataDir.empty() ? engine::save::DataDirFromEnvironment()
                                                                    : _dataDir);
  return *_store;
}

void SaveFeature::SetStartingRecord(std::unique_ptr<SaveData> record) { MakeLive(std::move(record)); }

void SaveFeature::MakeLive(std::unique_ptr<SaveData> record) {
  if (_saveData) _replaced.push_back(std::move(_saveData));
  _saveData = std::move(record);
}

void SaveFeature::LoadGame() {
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
  SaveGame();
}

engine::Routine SaveFeature::AutoSaveIE() {
  for (;;) {
    co_await engine::WaitForSeconds{kAutoSavePeriod};
    SaveGame();
    co_await engine::NextFrame{};
  }
}

void SaveFeature::DeleteCloudSaves() {
  const std::string path = _cloudSavesFile.string();
  try {
    if (!fs::exists(_cloudSavesFile)) {
      engine::log::Warning("Файл не найден: {}", path);
      return;
    }
    fs::remove(_cloudSavesFile);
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
  list.push_back(entry);
  return entry;
}

void ReadSaveFeatureFields(SaveFeature& feature, const engine::io::Reader& r) {
  auto record = [&](std::string_view key) -> std::unique_ptr<SaveData> {
    const engine::io::Reader at = r.Child(key);
    const fs::path file = fs::path(HC_ASSETS_DIR) / at.As<std::string>();
    if (!fs::is_regular_file(file)) at.Fail("no save record at '" + file.string() + "'");
    return LoadAuthoredSaveData(file);
  };
  r.Get("_useCloudSaves", feature._useCloudSaves);
  if (r.Has("_saveData")) feature.SetStartingRecord(record("_saveData"));
  if (r.Has("_defaultSaveData")) feature.SetDefaultRecord(record("_defaultSaveData"));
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
