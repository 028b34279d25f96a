/*
 * Converts the save record to JSON and back. ToJson writes the four sections with enumerations as
 * numbers, and Read goes through the same keys with helpers that stop at the first missing or
 * mistyped field. The two must change together: a key added only to ToJson is ignored on load,
 * while one added only to Read makes records written by ToJson fail.
 */
#include "game/data/save/save_data_json.h"

#include <charconv>
#include <cmath>
#include <memory>

namespace game {

namespace {

using engine::io::Reader;
using nlohmann::json;

// The double that prints as the float's shortest decimal (0.8, not 0.800000011920929) and reads back as the
// same float. A value that is not finite would be written as null and the file could not be read back.
double Storable(float value) {
  if (!std::isfinite(value)) return 0.0;
  char buf[32];
  // Without a precision argument to_chars writes the shortest digits that identify the float,
  // which fit easily in 32 characters.
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  double out = 0;
  // Reading those digits as a double gives the double nearest to 0.8; a cast from float would
  // carry the float's rounding error along.
  std::from_chars(buf, end, out);
  return out;
}

// The number stored for an enumeration member; ReadEnumNumber is the way back.
template <class E>
int Number(E value) {
  return static_cast<int>(value);
}

// Reads into a local and sets the property last, so a failed read leaves the property as it was.
// Enumerations need their own branch because the Read overloads declared beside them expect member
// names, while the save holds numbers.
template <class T>
void NeedValue(const Reader& r, std::string_view key, engine::rx::ReactiveProperty<T>& out) {
  T value{};
  if constexpr (std::is_enum_v<T>) {
    if (!r.Has(key)) r.Fail("missing field '" + std::string(key) + "'");
    ReadEnumNumber(r.Child(key), value);
  } else {
    r.Need(key, value);
  }
  out.SetValue(value);
}

// Replaces the list with newly made entries, so pointers kept from the old list no longer belong
// to this record. An entry is appended only once readItem has finished: if item 2 fails, `out`
// holds items 0 and 1.
template <class T, class F>
void NeedList(const Reader& r, std::string_view key, std::vector<std::shared_ptr<T>>& out, F readItem) {
  const Reader list = r.Child(key);
  if (!list.IsArray()) list.Fail("expected an array");
  out.clear();
  out.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const Reader item = list.At(i);
    if (!item.IsObject()) item.Fail("expected an object");
    auto entry = std::make_shared<T>();
    readItem(item, *entry);
    out.push_back(std::move(entry));
  }
}

Reader NeedObject(const Reader& r, std::string_view key) {
  Reader child = r.Child(key);
  if (!child.IsObject()) child.Fail("expected an object");
  return child;
}

}  // namespace

json ToJson(const SaveData& save) {
  const LevelSaveData& level = save.LevelSaveData;
  // Started as an array so that an empty list is stored as []. A default json value is null, which
  // NeedList rejects on load.
  json levels = json::array();
  for (const auto& entry : level.LevelDataList) levels.push_back({{"Id", entry->Id.Value()}});

  const SettingsSaveData& settings = save.SettingsSaveData;

  const PlayerSaveData& player = save.PlayerSaveData;
  json money = json::array();
  for (const auto& entry : player.MoneySaveDataList)
    money.push_back({{"Type", Number(entry->Type)}, {"Value", entry->Value.Value()}});
  json weapons = json::array();
  for (const auto& entry : player.BoughtWeapons.ListData)
    weapons.push_back({{"Name", Number(entry->Name)}, {"UpgradeLevel", entry->UpgradeLevel.Value()}});

  json steps = json::array();
  for (const auto& entry : save.GuidSaveData.GuidStepSaveDataList)
    steps.push_back({{"Name", Number(entry->Name)}, {"StepId", entry->StepId}, {"IsDone", entry->IsDone}});

  // The library takes a braced list of string-first pairs as an object, so a lone pair needs
  // double braces: {{"ListData", x}} becomes {"ListData": x}, while {"ListData", x} would become a
  // two-element array.
  return json{
      {"LevelSaveData",
       {{"CurrentLevel", level.CurrentLevel.Value()},
        {"LevelsLoopsAmount", level.LevelsLoopsAmount.Value()},
        {"LevelsDoneForLeaderboard", level.LevelsDoneForLeaderboard.Value()},
        {"LevelDataList", std::move(levels)}}},
      {"SettingsSaveData",
       {{"LanguageType", Number(settings.LanguageType.Value())},
        {"SfxVolume", Storable(settings.SfxVolume.Value())},
        {"MusicVolume", Storable(settings.MusicVolume.Value())}}},
      {"PlayerSaveData",
       {{"MoneySaveDataList", std::move(money)},
        {"SelectedWeapon", Number(player.SelectedWeapon.Value())},
        {"BoughtWeapons", {{"ListData", std::move(weapons)}}}}},
      {"GuidSaveData", {{"GuidStepSaveDataList", std::move(steps)}}},
  };
}

void Read(const Reader& r, SaveData& out) {
  if (!r.IsObject()) r.Fail("expected an object");

  const Reader level = NeedObject(r, "LevelSaveData");
  NeedValue(level, "CurrentLevel", out.LevelSaveData.CurrentLevel);
  NeedValue(level, "LevelsLoopsAmount", out.LevelSaveData.LevelsLoopsAmount);
  NeedValue(level, "LevelsDoneForLeaderboard", out.LevelSaveData.LevelsDoneForLeaderboard);
  NeedList(level, "LevelDataList", out.LevelSaveData.LevelDataList,
           [](const Reader& item, LevelData& entry) { NeedValue(item, "Id", entry.Id); });

  const Reader settings = NeedObject(r, "SettingsSaveData");
  NeedValue(settings, "LanguageType", out.SettingsSaveData.LanguageType);
  NeedValue(settings, "SfxVolume", out.SettingsSaveData.SfxVolume);
  NeedValue(settings, "MusicVolume", out.SettingsSaveData.MusicVolume);

  const Reader player = NeedObject(r, "PlayerSaveData");
  NeedList(player, "MoneySaveDataList", out.PlayerSaveData.MoneySaveDataList,
           [](const Reader& item, MoneySaveData& entry) {
             // Type is a plain field and not a ReactiveProperty, so NeedValue does not fit and the
             // presence check is written out.
             if (!item.Has("Type")) item.Fail("missing field 'Type'");
             ReadEnumNumber(item.Child("Type"), entry.Type);
             NeedValue(item, "Value", entry.Value);
           });
  NeedValue(player, "SelectedWeapon", out.PlayerSaveData.SelectedWeapon);
  const Reader bought = NeedObject(player, "BoughtWeapons");
  // Read into a separate list first, so a bad entry fails before the record's bought weapons are
  // touched.
  std::vector<std::shared_ptr<WeaponSaveData>> weapons;
  NeedList(bought, "ListData", weapons, [](const Reader& item, WeaponSaveData& entry) {
    if (!item.Has("Name")) item.Fail("missing field 'Name'");
    ReadEnumNumber(item.Child("Name"), entry.Name);
    NeedValue(item, "UpgradeLevel", entry.UpgradeLevel);
  });
  // Assigning a new wrapper is what makes the view start unconnected; the entries are then moved
  // straight into ListData.
  out.PlayerSaveData.BoughtWeapons = ReactiveCollectionWrapper<WeaponSaveData>{};
  out.PlayerSaveData.BoughtWeapons.ListData = std::move(weapons);

  const Reader guid = NeedObject(r, "GuidSaveData");
  NeedList(guid, "GuidStepSaveDataList", out.GuidSaveData.GuidStepSaveDataList,
           [](const Reader& item, GuidStepSaveData& entry) {
             if (!item.Has("Name")) item.Fail("missing field 'Name'");
             ReadEnumNumber(item.Child("Name"), entry.Name);
             item.Need("StepId", entry.StepId);
             item.Need("IsDone", entry.IsDone);
           });
}

}  // namespace game
