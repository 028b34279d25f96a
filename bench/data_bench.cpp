/*
 * Times the save record and config code: turning a filled record into JSON and reading it back,
 * looking up one weapon stat, deep-copying a weapon level's stats and loading the configs. Both
 * record benchmarks take their input from FullRecord, so their figures describe the same data.
 * Set-up stays ahead of the timed loops, and results go through DoNotOptimize so the compiler
 * cannot drop the work.
 */
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/loop.h"
#include "game/data/configs/configs.h"
#include "game/data/save/save_data.h"
#include "game/data/save/save_data_json.h"
#include "game/data/stats/weapon_stats.h"
#include "game/tools/game_extensions.h"

namespace {

// Everything bought, both guides under way: the largest record the game makes.
game::SaveData FullRecord() {
  game::SaveData s;
  // The cast covers every type only while the enumerators run from 0 without gaps; the two loops
  // below rely on the same.
  for (int i = 0; i < game::EnumCount<game::MoneyType>(); ++i) {
    auto m = std::make_shared<game::MoneySaveData>();
    m->Type = static_cast<game::MoneyType>(i);
    m->Value.SetValue(123456);
    s.PlayerSaveData.MoneySaveDataList.push_back(m);
  }
  for (int i = 0; i < game::EnumCount<game::WeaponName>(); ++i) {
    auto w = std::make_shared<game::WeaponSaveData>();
    w->Name = static_cast<game::WeaponName>(i);
    // Cycles through levels 0 to 4, so index 6 gets level 1.
    w->UpgradeLevel.SetValue(i % 5);
    s.PlayerSaveData.BoughtWeapons.ListData.push_back(w);
  }
  for (int i = 0; i < game::EnumCount<game::GuidName>(); ++i) {
    auto g = std::make_shared<game::GuidStepSaveData>();
    g->Name = static_cast<game::GuidName>(i);
    g->StepId = 2;
    s.GuidSaveData.GuidStepSaveDataList.push_back(g);
  }
  s.SettingsSaveData.SfxVolume.SetValue(0.8f);
  return s;
}

void BM_SaveRecordToJson(benchmark::State& state) {
  const game::SaveData s = FullRecord();
  for (auto _ : state) benchmark::DoNotOptimize(game::ToJson(s));
}
BENCHMARK(BM_SaveRecordToJson);

void BM_SaveRecordRead(benchmark::State& state) {
  // Built once, untimed: the loop measures filling a record from a parsed document, not parsing
  // text.
  const nlohmann::json doc = game::ToJson(FullRecord());
  for (auto _ : state) {
    // A fresh record each time, so no iteration starts with the lists of the one before; making
    // and destroying it is part of the figure.
    game::SaveData s;
    game::Read(engine::io::Reader(doc, "Saves.json"), s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_SaveRecordRead);

// Runs for every weapon every frame (the fire-rate timer).
void BM_WeaponGetStatValue(benchmark::State& state) {
  game::WeaponStats stats;
  for (int i = 0; i < game::EnumCount<game::WeaponStatType>(); ++i)
    stats.Stats.emplace_back(static_cast<game::WeaponStatType>(i), 1.0f);
  for (auto _ : state) benchmark::DoNotOptimize(stats.GetStatValue(game::WeaponStatType::UpgradePrice));
}
BENCHMARK(BM_WeaponGetStatValue);

void BM_DeepCopyWeaponLevel(benchmark::State& state) {
  engine::Loop loop;
  const game::Configs configs = game::LoadConfigs(HC_ASSETS_DIR);
  const game::WeaponStats& level = configs.allWeapons->AllWeaponConfigsList[0]->GetStatsByLevel(0);
  for (auto _ : state) benchmark::DoNotOptimize(game::GameExtensions::DeepCopy(level.Stats));
}
BENCHMARK(BM_DeepCopyWeaponLevel);

void BM_LoadConfigs(benchmark::State& state) {
  engine::Loop loop;
  // The result is destroyed within the iteration, so the figure includes freeing the configs.
  for (auto _ : state) benchmark::DoNotOptimize(game::LoadConfigs(HC_ASSETS_DIR));
}
BENCHMARK(BM_LoadConfigs)->Unit(benchmark::kMillisecond);

}  // namespace
