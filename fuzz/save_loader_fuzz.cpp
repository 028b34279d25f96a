// Feeds arbitrary bytes to the game's save loader as Saves.json. The loader must never crash or hang,
// never lose the file (a bad one is moved aside byte for byte), and whatever it accepts must come out
// repaired: every rule the game relies on holds (counters not below 0, one entry per level, weapon and
// guide), the store writes it within the limit its loader holds to, and loading that again changes nothing.
// Half the inputs (by length) run with the level count unknown, so long lists reach the store's limit.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/log.h"
#include "engine/save/store.h"
#include "game/data/save/save_data_json.h"
#include "game/services/save_feature.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Broken(const char* what) {
  std::fprintf(stderr, "save loader fuzz: %s\n", what);
  std::abort();
}

const fs::path& Folder() {
  static const fs::path dir = [] {
    std::string tmpl = (fs::temp_directory_path() / "hc-save-fuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) Broken("mkdtemp failed");
    return fs::path(tmpl);
  }();
  return dir;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const game::SaveData& Authored() {
  static const std::unique_ptr<game::SaveData> authored = [] {
    auto s = std::make_unique<game::SaveData>();
    auto cash = std::make_shared<game::MoneySaveData>();
    cash->Type = game::MoneyType::Cash;
    cash->Value.SetValue(100);
    auto gold = std::make_shared<game::MoneySaveData>();
    gold->Type = game::MoneyType::Gold;
    auto colt = std::make_shared<game::WeaponSaveData>();
    s->PlayerSaveData.MoneySaveDataList = {cash, gold};
    s->PlayerSaveData.BoughtWeapons.ListData = {colt};
    s->SettingsSaveData.SfxVolume.SetValue(1.0f);
    s->SettingsSaveData.MusicVolume.SetValue(1.0f);
    return s;
  }();
  return *authored;
}

constexpr int kLevels = 10;

game::SaveLimits Limits(bool levelsKnown) {
  game::SaveLimits limits;
  limits.weaponLevels.fill(5);
  limits.guidSteps.fill(4);
  limits.levelCount = levelsKnown ? kLevels : 0;
  return limits;
}

void CheckRules(const game::SaveData& s, const game::SaveLimits& limits) {
  const game::LevelSaveData& level = s.LevelSaveData;
  if (level.CurrentLevel.Value() < 0) Broken("negative level kept");
  if (level.LevelsLoopsAmount.Value() < 0) Broken("negative loop count kept");
  if (level.LevelsDoneForLeaderboard.Value() < 0) Broken("negative count of won levels kept");
  std::unordered_set<int> ids;
  for (const auto& entry : level.LevelDataList) {
    const int id = entry->Id.Value();
    if (id < 0 || (limits.levelCount > 0 && id >= limits.levelCount)) Broken("level entry for no level kept");
    if (!ids.insert(id).second) Broken("level entry repeated");
  }
  std::array<int, 2> money{};
  for (const auto& m : s.PlayerSaveData.MoneySaveDataList) {
    if (!game::IsDefined(m->Type)) Broken("unknown money type kept");
    ++money[static_cast<size_t>(m->Type)];
  }
  if (money[0] != 1 || money[1] != 1) Broken("not one money entry per type");
  bool selected = false;
  std::array<int, game::EnumCount<game::WeaponName>()> bought{};
  for (const auto& w : s.PlayerSaveData.BoughtWeapons.ListData) {
    if (!game::IsDefined(w->Name)) Broken("unknown weapon kept");
    if (++bought[static_cast<size_t>(w->Name)] > 1) Broken("weapon bought twice");
    if (w->UpgradeLevel.Value() < 0 || w->UpgradeLevel.Value() >= 5) Broken("upgrade level out of range");
    selected |= w->Name == s.PlayerSaveData.SelectedWeapon.Value();
  }
  if (!selected) Broken("selected weapon not bought");
  for (float v : {s.SettingsSaveData.SfxVolume.Value(), s.SettingsSaveData.MusicVolume.Value()})
    if (!(v >= 0.0f && v <= 1.0f)) Broken("volume out of range");
  if (!game::IsDefined(s.SettingsSaveData.LanguageType.Value())) Broken("unknown language kept");
  std::array<int, game::EnumCount<game::GuidName>()> guides{};
  for (const auto& g : s.GuidSaveData.GuidStepSaveDataList) {
    if (!game::IsDefined(g->Name)) Broken("unknown guide kept");
    if (++guides[static_cast<size_t>(g->Name)] > 1) Broken("guide repeated");
    if (!g->IsDone && (g->StepId < 0 || g->StepId >= 4)) Broken("guide step out of range");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& dir = Folder();
  const fs::path file = dir / "Saves.json";
  const std::string input(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << input;
  }

  engine::save::Store store(dir);
  const game::SaveLimits limits = Limits(size % 2 == 0);
  std::unique_ptr<game::SaveData> loaded = game::LoadSaveData(store, "Saves", Authored(), limits);

  // Exactly one file is left: the save itself, or the same bytes kept aside.
  int files = 0;
  fs::path left;
  for (const auto& e : fs::directory_iterator(dir)) ++files, left = e.path();
  if (files != 1) Broken("the loader lost or added a file");
  if (ReadFile(left) != input) Broken("the file's bytes changed");
  if (loaded && left != file) Broken("accepted, yet moved aside");
  if (!loaded && left.filename().string().rfind("Saves.json.bad-", 0) != 0)
    Broken("refused, yet not kept aside");
  fs::remove(left);  // the harness tidies up; the loader never removes anything

  if (loaded) {
    CheckRules(*loaded, limits);
    const nlohmann::json first = game::ToJson(*loaded);
    if (!store.Write("Saves", first)) {
      // Refusing is right only for a record that would not load back; the old file is then untouched.
      if (first.dump().size() + 1 <= engine::save::kMaxFileBytes) Broken("could not save an accepted record");
      if (fs::exists(file)) Broken("a refused save left a file");
      return 0;
    }
    if (fs::file_size(file) > engine::save::kMaxFileBytes) Broken("wrote a file over the load limit");
    std::unique_ptr<game::SaveData> again = game::LoadSaveData(store, "Saves", Authored(), limits);
    if (!again) Broken("a saved record did not load");
    if (game::ToJson(*again) != first) Broken("save and load changed the record");
    fs::remove(file);
  }
  return 0;
}
