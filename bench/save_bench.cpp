// Saving and loading a realistic record: every weapon bought, both guides met.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/save/store.h"
#include "game/data/save/save_data_json.h"
#include "game/services/save_feature.h"

namespace {

namespace fs = std::filesystem;

std::unique_ptr<game::SaveData> RealisticRecord() {
  auto s = std::make_unique<game::SaveData>();
  s->LevelSaveData.CurrentLevel.SetValue(23);
  s->LevelSaveData.LevelsLoopsAmount.SetValue(2);
  s->LevelSaveData.LevelsDoneForLeaderboard.SetValue(71);
  s->SettingsSaveData.LanguageType.SetValue(game::Language::Russian);
  s->SettingsSaveData.SfxVolume.SetValue(0.8f);
  s->SettingsSaveData.MusicVolume.SetValue(0.35f);
  for (game::MoneyType type : {game::MoneyType::Cash, game::MoneyType::Gold}) {
    auto m = std::make_shared<game::MoneySaveData>();
    m->Type = type;
    m->Value.SetValue(type == game::MoneyType::Cash ? 1234567 : 890);
    s->PlayerSaveData.MoneySaveDataList.push_back(m);
  }
  s->PlayerSaveData.SelectedWeapon.SetValue(game::WeaponName::AK_47_Gold);
  for (int n = 0; n < game::EnumCount<game::WeaponName>(); ++n) {
    auto w = std::make_shared<game::WeaponSaveData>();
    w->Name = static_cast<game::WeaponName>(n);
    w->UpgradeLevel.SetValue(n % 5);
    s->PlayerSaveData.BoughtWeapons.ListData.push_back(w);
  }
  for (game::GuidName name : {game::GuidName::UpgradeWeapon, game::GuidName::BuyNewWeapon}) {
    auto g = std::make_shared<game::GuidStepSaveData>();
    g->Name = name;
    g->StepId = 3;
    g->IsDone = true;
    s->GuidSaveData.GuidStepSaveDataList.push_back(g);
  }
  return s;
}

game::SaveLimits Limits() {
  game::SaveLimits limits;
  limits.weaponLevels.fill(5);
  limits.guidSteps.fill(3);
  return limits;
}

struct TempFolder {
  fs::path path;
  TempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "hc-save-bench-XXXXXX").string();
    if (mkdtemp(tmpl.data())) path = tmpl;
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// What every save point pays before touching the disk: the record to text.
void BM_SerialiseRecord(benchmark::State& state) {
  auto record = RealisticRecord();
  for (auto _ : state) {
    std::string text = game::ToJson(*record).dump(2);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_SerialiseRecord)->Unit(benchmark::kMicrosecond);

// A whole save point: text, temporary file, flush to disk, rename, folder sync.
void BM_SaveRecord(benchmark::State& state) {
  TempFolder dir;
  engine::save::Store store(dir.path);
  auto record = RealisticRecord();
  for (auto _ : state) {
    if (!store.Write("Saves", game::ToJson(*record))) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond);

// The same save point by hand without its two fsyncs (the file's and the folder's): what is left of
// BM_SaveRecord beside it is the time the disk takes to make the save durable. Budget of the whole: 2 ms.
void BM_SaveRecordWithoutSync(benchmark::State& state) {
  TempFolder dir;
  auto record = RealisticRecord();
  const std::string target = (dir.path / "Saves.json").string();
  for (auto _ : state) {
    const std::string text = game::ToJson(*record).dump(2) + "\n";
    std::string temporary = (dir.path / ".Saves.json.tmp-XXXXXX").string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        ::close(fd) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0)
      state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_SaveRecordWithoutSync)->Unit(benchmark::kMicrosecond);

// The start-up load: read, parse, build the record, repair check.
void BM_LoadRecord(benchmark::State& state) {
  TempFolder dir;
  engine::save::Store store(dir.path);
  auto authored = RealisticRecord();
  store.Write("Saves", game::ToJson(*authored));
  const game::SaveLimits limits = Limits();
  for (auto _ : state) {
    auto loaded = game::LoadSaveData(store, "Saves", *authored, limits);
    if (!loaded) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
