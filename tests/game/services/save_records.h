/*
 * Builds save records with known content for the service tests, from single money, weapon and
 * guide entries up to whole records and the limits that go with them. Each call makes new objects,
 * so a test may change its record without affecting another. Some tests address list entries by
 * index, so the order of the entries counts as much as their values.
 */
#pragma once
#include <memory>

#include "game/data/save/save_data.h"
#include "game/services/save_feature.h"

namespace test {

inline std::shared_ptr<game::MoneySaveData> Money(game::MoneyType type, int value) {
  auto m = std::make_shared<game::MoneySaveData>();
  m->Type = type;
  m->Value.SetValue(value);
  return m;
}

inline std::shared_ptr<game::WeaponSaveData> Weapon(game::WeaponName name, int level) {
  auto w = std::make_shared<game::WeaponSaveData>();
  w->Name = name;
  w->UpgradeLevel.SetValue(level);
  return w;
}

inline std::shared_ptr<game::GuidStepSaveData> Guide(game::GuidName name, int step, bool done) {
  auto g = std::make_shared<game::GuidStepSaveData>();
  g->Name = name;
  g->StepId = step;
  g->IsDone = done;
  return g;
}

// What a new player starts with.
inline std::unique_ptr<game::SaveData> StartingRecord() {
  // Fields not set here keep their defaults, so the level and guide lists start out empty.
  auto s = std::make_unique<game::SaveData>();
  s->SettingsSaveData.SfxVolume.SetValue(1.0f);
  s->SettingsSaveData.MusicVolume.SetValue(0.5f);
  // Cash is entry 0 and Gold entry 1. Tests rely on this, for example when pop_back is used to
  // remove Gold.
  s->PlayerSaveData.MoneySaveDataList = {Money(game::MoneyType::Cash, 100), Money(game::MoneyType::Gold, 5)};
  s->PlayerSaveData.SelectedWeapon.SetValue(game::WeaponName::Colt);
  s->PlayerSaveData.BoughtWeapons.ListData = {Weapon(game::WeaponName::Colt, 0)};
  return s;
}

// A player well into the game: every weapon bought, both guides met, a level entry.
inline std::unique_ptr<game::SaveData> FullRecord() {
  auto s = std::make_unique<game::SaveData>();
  s->LevelSaveData.CurrentLevel.SetValue(7);
  s->LevelSaveData.LevelsLoopsAmount.SetValue(1);
  s->LevelSaveData.LevelsDoneForLeaderboard.SetValue(19);
  auto level = std::make_shared<game::LevelData>();
  level->Id.SetValue(7);
  s->LevelSaveData.LevelDataList = {level};
  s->SettingsSaveData.LanguageType.SetValue(game::Language::Russian);
  s->SettingsSaveData.SfxVolume.SetValue(0.25f);
  s->SettingsSaveData.MusicVolume.SetValue(0.75f);
  // Gold comes first here, the reverse of the starting record, so index 1 is Cash.
  s->PlayerSaveData.MoneySaveDataList = {Money(game::MoneyType::Gold, 1234),
                                         Money(game::MoneyType::Cash, 987654)};
  s->PlayerSaveData.SelectedWeapon.SetValue(game::WeaponName::AWP);
  // The upgrade levels cycle through 0, 1, 2, 3 and start again at weapon 4, which keeps them
  // below the four levels set in Limits.
  for (int n = 0; n < game::EnumCount<game::WeaponName>(); ++n)
    s->PlayerSaveData.BoughtWeapons.ListData.push_back(Weapon(static_cast<game::WeaponName>(n), n % 4));
  // Step 3 equals the step count in Limits and still loads without a complaint, so a finished
  // guide may stand at the count itself.
  s->GuidSaveData.GuidStepSaveDataList = {Guide(game::GuidName::UpgradeWeapon, 3, true),
                                          Guide(game::GuidName::BuyNewWeapon, 1, false)};
  return s;
}

// Four upgrade levels per weapon, three steps per guide, ten levels.
inline game::SaveLimits Limits() {
  // The full record has to fit these limits, or loading it back would fail: its current level, 7,
  // lies below the count of 10.
  game::SaveLimits limits;
  limits.weaponLevels.fill(4);
  limits.guidSteps.fill(3);
  limits.levelCount = 10;
  return limits;
}

}  // namespace test
