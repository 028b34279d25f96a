/*
 * Mends a parsed save record in place so that the game can use it, and reports what it found as
 * lines of text. Both entry points run the same Repair pass: RepairSaveData on the record itself
 * with logging, CheckSaveData silently on a deep copy. Within a list keyed by an enumeration,
 * unusable entries are dropped before the values of the rest are mended, because the later steps
 * index arrays by keys that the first step has proved known.
 */
#include "game/services/save_repair.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/tools/game_extensions.h"

namespace game {

namespace {

// For values that have passed IsDefined: the result indexes arrays sized by EnumCount, and an
// unknown value would fall outside them.
template <class E>
size_t Index(E value) {
  return static_cast<size_t>(value);
}

// An unknown value is shown as its number, having no name to print.
template <class E>
std::string Describe(E value) {
  return IsDefined(value) ? std::string(EnumName(value)) : std::to_string(static_cast<int>(value));
}

// Entries dropped from one list, tallied by reason: a list of thousands gives one warning, not one line
// per entry.
class Drops {
 public:
  // `index` is the position in the list before anything is dropped. Only the first one per reason
  // is kept, so callers must go through the list from the front.
  void Add(std::string_view reason, size_t index) {
    ++count_;
    for (Reason& r : reasons_)
      if (r.what == reason) {
        ++r.count;
        return;
      }
    reasons_.push_back({std::string(reason), 1, index});
  }
  bool empty() const { return count_ == 0; }
  // "dropped 3 of 5 entries: 2 repeating a weapon (first at 3), 1 with an unknown weapon (first at 0)"
  std::string Describe(size_t total) const {
    std::string text = fmt::format("dropped {} of {} entries: ", count_, total);
    for (size_t i = 0; i < reasons_.size(); ++i)
      text += fmt::format("{}{} {} (first at {})", i ? ", " : "", reasons_[i].count, reasons_[i].what,
                          reasons_[i].first);
    return text;
  }

 private:
  struct Reason {
    std::string what;
    size_t count;
    size_t first;
  };
  std::vector<Reason> reasons_;
  size_t count_ = 0;
};

// One pass over one record. It holds references to the authored record and the limits and a view
// of the file name, so all three must outlive it; RunRepair keeps it within a single call.
class Repair {
 public:
  Repair(const SaveData& authored, const SaveLimits& limits, std::string_view file, bool log)
      : authored_(authored), limits_(limits), file_(file), log_(log) {}

  // Moves the report out, so call it once, after the last check.
  std::vector<std::string> TakeReport() { return std::move(report_); }

  void Levels(LevelSaveData& level) {
    NotNegative("/LevelSaveData/CurrentLevel", level.CurrentLevel);
    // One past the last level is where a win of the last level leaves it; the next load wraps it.
    const int current = level.CurrentLevel.Value();
    // With 10 levels, 0 to 10 pass silently and 11 gives a warning. The value is left as it is in
    // either case.
    if (limits_.levelCount > 0 && current > limits_.levelCount)
      Warn("/LevelSaveData/CurrentLevel",
           fmt::format("level {} is past the {} levels; the next level load starts again from the first",
                       current, limits_.levelCount));
    NotNegative("/LevelSaveData/LevelsLoopsAmount", level.LevelsLoopsAmount);
    NotNegative("/LevelSaveData/LevelsDoneForLeaderboard", level.LevelsDoneForLeaderboard);

    // One entry per level: lookups take the first, so a repeat is never read.
    std::vector<std::shared_ptr<LevelData>>& list = level.LevelDataList;
    // A set: with the level count unknown the list can hold a file's worth of ids.
    std::unordered_set<int> seen;
    Drops drops;
    std::vector<std::shared_ptr<LevelData>> kept;
    for (size_t i = 0; i < list.size(); ++i) {
      const int id = list[i]->Id.Value();
      // Ids count from 0: with 10 levels, 9 is the last one kept. With the level count unknown,
      // only negative ids are dropped here.
      if (id < 0 || (limits_.levelCount > 0 && id >= limits_.levelCount)) {
        drops.Add("naming no level", i);
      } else if (!seen.insert(id).second) {
        drops.Add("repeating a level", i);
      } else {
        // Copies the pointer, not the level, so a kept entry remains the same object.
        kept.push_back(list[i]);
      }
    }
    Note("/LevelSaveData/LevelDataList", Drop(drops, list, kept));
  }

  void Money(std::vector<std::shared_ptr<MoneySaveData>>& money) {
    std::array<bool, EnumCount<MoneyType>()> seen{};
    std::string note = FirstOfEach(money, &MoneySaveData::Type, "with an unknown money type",
                                   "repeating a money type", seen);
    for (int t = 0; t < EnumCount<MoneyType>(); ++t) {
      // FirstOfEach has marked the types that still have an entry; only the others are filled in
      // below, appended in enumeration order.
      if (seen[static_cast<size_t>(t)]) continue;
      const auto type = static_cast<MoneyType>(t);
      // A new object with the value copied over, so that spending from this record cannot change
      // the authored one. If that record lacks the type too, the entry keeps the value it was
      // built with.
      auto entry = std::make_shared<MoneySaveData>();
      entry->Type = type;
      for (const auto& from : authored_.PlayerSaveData.MoneySaveDataList) {
        if (from->Type != type) continue;
        entry->Value.SetValue(from->Value.Value());
        break;
      }
      Join(note, fmt::format("no {} entry; took {} from the starting record", EnumName(type),
                             entry->Value.Value()));
      money.push_back(std::move(entry));
    }
    Note("/PlayerSaveData/MoneySaveDataList", note);
  }

  void Weapons(PlayerSaveData& player) {
    std::vector<std::shared_ptr<WeaponSaveData>>& bought = player.BoughtWeapons.ListData;
    std::array<bool, EnumCount<WeaponName>()> seen{};
    std::string note = FirstOfEach(bought, &WeaponSaveData::Name, "with an unknown weapon",
                                   "repeating a bought weapon", seen);

    // At most one entry per weapon is left, so these lines are few.
    for (size_t i = 0; i < bought.size(); ++i) {
      WeaponSaveData& weapon = *bought[i];
      const int levels = limits_.weaponLevels[Index(weapon.Name)];
      const int level = weapon.UpgradeLevel.Value();
      // Levels count from 0: with 5 configured, 7 becomes 4 and -1 becomes 0. When the count is 0,
      // not known, 7 stays and only the lower bound holds.
      const int fixed = levels > 0 ? std::clamp(level, 0, levels - 1) : std::max(level, 0);
      if (fixed == level) continue;
      // `i` is the position after the drops, which can differ from the position in the file.
      Warn(fmt::format("/PlayerSaveData/BoughtWeapons/ListData/{}/UpgradeLevel", i),
           fmt::format("{} has no upgrade level {}; set {}", EnumName(weapon.Name), level, fixed));
      weapon.UpgradeLevel.SetValue(fixed);
    }

    // Tested after the drops, so a list that held nothing but unknown weapons counts as empty too.
    if (bought.empty()) {
      for (const auto& from : authored_.PlayerSaveData.BoughtWeapons.ListData) {
        auto copy = std::make_shared<WeaponSaveData>();
        copy->Name = from->Name;
        copy->UpgradeLevel.SetValue(from->UpgradeLevel.Value());
        bought.push_back(std::move(copy));
      }
      Join(note, "no bought weapon; took the starting record's");
    }
    Note("/PlayerSaveData/BoughtWeapons/ListData", note);

    const WeaponName selected = player.SelectedWeapon.Value();
    const bool isBought =
        std::any_of(bought.begin(), bought.end(), [&](const auto& w) { return w->Name == selected; });
    // Has to follow the list repair, since the selected weapon's own entry may have been dropped.
    // If the starting record has no weapon either, there is nothing to choose from and the
    // selection stays.
    if (!isBought && !bought.empty()) {
      Warn("/PlayerSaveData/SelectedWeapon", fmt::format("{} is not a bought weapon; selected {}",
                                                         Describe(selected), EnumName(bought.front()->Name)));
      player.SelectedWeapon.SetValue(bought.front()->Name);
    }
  }

  void Settings(SettingsSaveData& settings) {
    const SettingsSaveData& from = authored_.SettingsSaveData;
    // The authored language is checked as well before it is used; English is the last resort.
    if (!IsDefined(settings.LanguageType.Value())) {
      const Language fallback =
          IsDefined(from.LanguageType.Value()) ? from.LanguageType.Value() : Language::English;
      // Must come before SetValue, because the message reads the old value from the same property.
      Warn("/SettingsSaveData/LanguageType",
           fmt::format("unknown language {}; set {}", static_cast<int>(settings.LanguageType.Value()),
                       EnumName(fallback)));
      settings.LanguageType.SetValue(fallback);
    }
    Volume("/SettingsSaveData/SfxVolume", settings.SfxVolume, from.SfxVolume.Value());
    Volume("/SettingsSaveData/MusicVolume", settings.MusicVolume, from.MusicVolume.Value());
  }

  // Unlike a money type, a guide without an entry is left without one:
  // SaveFeature::GetGuidStepSaveData adds it on demand.
  void Guides(std::vector<std::shared_ptr<GuidStepSaveData>>& steps) {
    std::array<bool, EnumCount<GuidName>()> seen{};
    Note("/GuidSaveData/GuidStepSaveDataList",
         FirstOfEach(steps, &GuidStepSaveData::Name, "with an unknown guide", "repeating a guide", seen));

    for (size_t i = 0; i < steps.size(); ++i) {
      GuidStepSaveData& step = *steps[i];
      // A finished guide's index is one past its last step and is never read again.
      if (step.IsDone) continue;
      const int count = limits_.guidSteps[Index(step.Name)];
      // Steps count from 0: with 4 authored steps, 6 becomes 3. With a count of 0 only a negative
      // step is changed, to 0.
      const int fixed = count > 0 ? std::clamp(step.StepId, 0, count - 1) : std::max(step.StepId, 0);
      if (fixed == step.StepId) continue;
      Warn(fmt::format("/GuidSaveData/GuidStepSaveDataList/{}/StepId", i),
           fmt::format("{} has no step {}; set {}", EnumName(step.Name), step.StepId, fixed));
      step.StepId = fixed;
    }
  }

 private:
  // Keeps the first entry of each known `key` (lookups take the first, so a repeat is never read) and
  // marks the kept keys in `seen`; says what went, empty when nothing did.
  template <class T, class E>
  static std::string FirstOfEach(std::vector<std::shared_ptr<T>>& list, E T::*key, std::string_view unknown,
                                 std::string_view repeated, std::array<bool, EnumCount<E>()>& seen) {
    // `seen` has to come in all false; afterwards it tells the caller which keys the list still
    // holds. For keys A, unknown, A, B the entries at 0 and 3 are kept, and one drop is noted
    // under each reason.
    Drops drops;
    std::vector<std::shared_ptr<T>> kept;
    for (size_t i = 0; i < list.size(); ++i) {
      const E value = (*list[i]).*key;
      // This test has to come first, as Index of an unknown value would read outside `seen`.
      if (!IsDefined(value)) {
        drops.Add(unknown, i);
      } else if (seen[Index(value)]) {
        drops.Add(repeated, i);
      } else {
        seen[Index(value)] = true;
        kept.push_back(list[i]);
      }
    }
    return Drop(drops, list, kept);
  }

  // Leaves `list` as `kept` and says what went; empty when nothing did.
  template <class T>
  static std::string Drop(const Drops& drops, std::vector<std::shared_ptr<T>>& list,
                          std::vector<std::shared_ptr<T>>& kept) {
    if (drops.empty()) return {};
    // Built before the move, while `list` still has its old size: 5 entries with 3 kept give
    // "dropped 2 of 5".
    std::string note = drops.Describe(list.size()) + "; kept the first of each";
    list = std::move(kept);
    return note;
  }
  static void Join(std::string& note, std::string_view more) {
    if (!note.empty()) note += "; ";
    note += more;
  }
  // One warning per list field, however much was mended in it.
  void Note(std::string_view field, const std::string& note) {
    if (!note.empty()) Warn(field, note);
  }

  void NotNegative(std::string_view field, engine::rx::ReactiveProperty<int>& counter) {
    if (counter.Value() >= 0) return;
    Warn(field, fmt::format("{} is below 0; set 0", counter.Value()));
    counter.SetValue(0);
  }

  void Volume(std::string_view field, engine::rx::ReactiveProperty<float>& volume, float authored) {
    const float value = volume.Value();
    float fixed = value;
    // NaN needs its own branch: its comparisons are all false, so std::clamp would hand it back
    // unchanged. Infinities go through the clamp and end at 0 or 1.
    if (std::isnan(value))
      fixed = std::isnan(authored) ? 1.0f : std::clamp(authored, 0.0f, 1.0f);
    else
      fixed = std::clamp(value, 0.0f, 1.0f);
    // A NaN `value` equals nothing, so it gets past this test and is replaced like 1.7, which
    // becomes 1.
    if (fixed == value) return;
    Warn(field, fmt::format("volume {} is outside 0..1; set {}", value, fixed));
    volume.SetValue(fixed);
  }

  // The line is kept even when logging is off, since CheckSaveData returns the report to its
  // caller.
  void Warn(std::string_view field, std::string_view what) {
    report_.push_back(fmt::format("{}: {}: {}", file_, field, what));
    if (log_) engine::log::Warning(report_.back());
  }

  const SaveData& authored_;
  const SaveLimits& limits_;
  std::string_view file_;
  bool log_;
  std::vector<std::string> report_;
};

}  // namespace

// A weapon without a configuration keeps 0, so its upper level limit is not checked. The guide
// steps and the level count also stay 0 and have to come from elsewhere.
SaveLimits LimitsFrom(const AllWeaponsConfig& weapons) {
  SaveLimits limits;
  for (int n = 0; n < EnumCount<WeaponName>(); ++n)
    if (const WeaponConfig* config = weapons.GetWeaponConfig(static_cast<WeaponName>(n)))
      limits.weaponLevels[static_cast<size_t>(n)] = config->LevelCount();
  return limits;
}

namespace {

// Each step works on its own part of the record, so their order decides only the order of the
// report.
std::vector<std::string> RunRepair(SaveData& save, const SaveData& authored, const SaveLimits& limits,
                                   std::string_view file, bool log) {
  Repair repair(authored, limits, file, log);
  repair.Levels(save.LevelSaveData);
  repair.Money(save.PlayerSaveData.MoneySaveDataList);
  repair.Weapons(save.PlayerSaveData);
  repair.Settings(save.SettingsSaveData);
  repair.Guides(save.GuidSaveData.GuidStepSaveDataList);
  return repair.TakeReport();
}

}  // namespace

void RepairSaveData(SaveData& save, const SaveData& authored, const SaveLimits& limits,
                    std::string_view file) {
  // The returned report is dropped, as each of its lines has been logged already.
  RunRepair(save, authored, limits, file, true);
}

std::vector<std::string> CheckSaveData(const SaveData& record, const SaveLimits& limits,
                                       std::string_view file) {
  SaveData copy = GameExtensions::DeepCopy(record);
  // The record serves as its own source of fallbacks here, so a missing money type is still
  // reported although there is no entry to copy from.
  return RunRepair(copy, record, limits, file, false);
}

}  // namespace game
