// The whole game as a player meets it, headless, driven by the scripted pointer only: every level of a
// fresh save won in order, through the guides the first pass offers, and the wrap back to the first level;
// then a shop purchase and upgrade, read back by a second run of the executable on the same data folder. Each
// run's log holds no error or warning.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/data/save/save_data_json.h"
#include "game/flow/level_scene_name.h"
#include "game/services/save_feature.h"
#include "game/ui/level_end/won_window_view_model.h"
#include "game/ui/shop/weapons_container_view_model.h"
#include "game/ui/shop/weapons_upgrade_window_view_model.h"
#include "tests/game/flow/level_play.h"
#include "tests/game/playthrough/playthrough_driver.h"
#include "tests/game/playthrough/screen_paths.h"
#include "tests/game/services/save_records.h"

namespace {

using game::GameState;
using game::MoneyType;
using game::WeaponName;

using namespace test::screen;

struct WholeGame : test::LevelPlay {
  static constexpr int kMaxFight = 30 * 180;  // three minutes of play
  static constexpr int kMaxWait = 30 * 20;    // a level's load, a window's tween, an advertisement
  static constexpr int kMaxRevives = 1;       // one advertisement's revive a level, as a player would take

  std::unique_ptr<test::PlaythroughDriver> driver;

  void BootGame() {
    Boot();
    driver = std::make_unique<test::PlaythroughDriver>(*loop, *root, kDt);
  }
  game::SaveFeature& save() { return root->container().Resolve<game::SaveFeature>(); }
  int Money(MoneyType type) { return save().GetMoneySaveData(type)->Value.Value(); }
  int CurrentLevel() { return save().GetLevelSaveData().CurrentLevel.Value(); }
  int LevelOf(WeaponName name) {
    auto bought = save().GetBoughWeapon(name);
    return bought ? bought->UpgradeLevel.Value() : -1;
  }
  bool Shows(const char* path) { return driver->Shown(path) != nullptr; }
  bool TapWhenShown(const char* path) { return driver->TapWhenShown(path, kMaxWait); }
  bool TapRow(WeaponName name) { return driver->TapRow(name); }
  void LiftFinger() { driver->LiftFinger(); }
  // In the shop, the selected weapon upgraded as often as the cash pays for, the price read off its window.
  void UpgradeWithTheCash() {
    if (!driver->CanUpgrade()) return;
    ASSERT_TRUE(driver->ShowUpgrades(kMaxWait));
    auto& shop = root->container().Resolve<game::WeaponsUpgradeWindowViewModel>();
    const WeaponName weapon = save().GetSelectedWeaponName().Value();
    while (driver->CanUpgrade()) {
      const int level = LevelOf(weapon), cash = Money(MoneyType::Cash), price = shop.UpgradePrice.Value();
      ASSERT_TRUE(TapWhenShown(kUpgrade));
      ASSERT_EQ(LevelOf(weapon), level + 1);
      ASSERT_EQ(Money(MoneyType::Cash), cash - price);
    }
  }
  // Fights the level to its win; a loss is revived from the lost window (after its advertisement) at most
  // kMaxRevives times. Whether it was won within kMaxFight frames of play.
  bool FightToTheWin() {
    int revives = 0;
    return driver->FightReviving(true, kMaxFight, kMaxRevives, kMaxWait, revives) >= 0 &&
           driver->State() == GameState::WonLevel;
  }
  // From a level's menu (the main menu at first, the shop afterwards) to its first frame of play.
  bool Play() {
    if (!driver->WaitForState(GameState::PreStartLevel, kMaxWait)) return false;
    Step(30);  // the menu's tweens
    if (!Shows(kPlay) && !TapWhenShown(kBattleTab)) return false;
    return TapWhenShown(kPlay) && driver->WaitForState(GameState::StartLevel, 2);
  }
  // The record last written to the data folder.
  nlohmann::json Stored() {
    std::ifstream in(dir.data() / "Saves.json");
    return nlohmann::json::parse(in);
  }
  static int StoredMoney(const nlohmann::json& record, MoneyType type) {
    for (const auto& entry : record["PlayerSaveData"]["MoneySaveDataList"])
      if (entry["Type"] == static_cast<int>(type)) return entry["Value"];
    return -1;
  }
  // Runs the game's executable headless on the test's data folder for `frames` frames; its exit code, its
  // log in `out`.
  int RunTheGame(int frames, std::string& out) {
    const std::string command = "XDG_DATA_HOME='" + dir.root().string() +
                                "' '" HC_GAME_EXE "' --headless --frames " + std::to_string(frames) + " 2>&1";
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return -1;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Every warning and error the game logged so far, one a line.
  std::string Complaints() {
    std::string out;
    for (const engine::log::Entry& e : log.entries())
      if (e.level != engine::log::Level::Info) out += e.text + "\n";
    return out;
  }
};

}  // namespace

TEST_F(WholeGame, EveryLevelWonInOrderFromAFreshSaveThenTheWrapToTheFirst) {
  BootGame();
  const int levels = static_cast<int>(game::CountLevelScenes());
  ASSERT_EQ(levels, 10);
  for (int level = 0; level < levels; ++level) {
    SCOPED_TRACE("Level_" + std::to_string(level + 1));
    ASSERT_EQ(CurrentLevel(), level);
    ASSERT_TRUE(driver->WaitForState(GameState::PreStartLevel, kMaxWait));
    // The first pass's guides: the upgrade before the second level, the MP5's purchase before the fourth.
    if (level == 1) {
      ASSERT_TRUE(driver->StepUntil([&] { return Shows(kGuide); }, kMaxWait)) << "no upgrade guide";
      Step(30);
      ASSERT_TRUE(TapWhenShown(kUpgrade));
      EXPECT_EQ(LevelOf(WeaponName::Colt), 1);
    }
    if (level == 3) {
      ASSERT_TRUE(driver->StepUntil([&] { return Shows(kGuide); }, kMaxWait)) << "no purchase guide";
      Step(30);
      ASSERT_TRUE(TapRow(WeaponName::MP5));
      ASSERT_TRUE(TapWhenShown(kBuy));
      EXPECT_EQ(LevelOf(WeaponName::MP5), 0);
    }
    ASSERT_NO_FATAL_FAILURE(UpgradeWithTheCash());
    ASSERT_TRUE(Play());
    ASSERT_TRUE(FightToTheWin()) << "not won in three minutes of play and " << kMaxRevives << " revive";
    LiftFinger();
    auto& won = root->container().Resolve<game::WonWindowViewModel>();
    ASSERT_TRUE(driver->StepUntil([&] { return won.IsOpend.Value(); }, kMaxWait));
    const int cash = Money(MoneyType::Cash), gold = Money(MoneyType::Gold);
    const int paidCash = won.CashAmount.Value(), paidGold = won.GoldAmount.Value();
    EXPECT_GT(paidCash, 0);
    ASSERT_TRUE(TapWhenShown(kClaim));
    EXPECT_EQ(Money(MoneyType::Cash), cash + paidCash);
    EXPECT_EQ(Money(MoneyType::Gold), gold + paidGold);
    const nlohmann::json stored = Stored();
    EXPECT_EQ(StoredMoney(stored, MoneyType::Cash), cash + paidCash) << "saved with the next level";
    EXPECT_EQ(StoredMoney(stored, MoneyType::Gold), gold + paidGold);
    EXPECT_EQ(stored["LevelSaveData"]["CurrentLevel"], level + 1);
    EXPECT_EQ(stored["LevelSaveData"]["LevelsDoneForLeaderboard"], level + 1);
  }
  // Past the last level: "Level_1" again, one loop done.
  ASSERT_TRUE(driver->WaitForState(GameState::PreStartLevel, kMaxWait));
  EXPECT_EQ(CurrentLevel(), 0);
  EXPECT_EQ(save().GetLevelSaveData().LevelsLoopsAmount.Value(), 1);
  EXPECT_NE(loop->scenes().GetSceneByName("Level_1"), nullptr);
  EXPECT_EQ(Stored()["LevelSaveData"]["LevelsLoopsAmount"], 1);
  EXPECT_EQ(Complaints(), "");
}

// The MP5 bought and upgraded in the shop, then the game started again as a process of its own on the same
// data folder: it reads the record back and saves it at its menu unchanged, and a third start shows the
// MP5 bought, upgraded and selected in the shop.
TEST_F(WholeGame, AShopPurchaseAndUpgradeOutliveARestartOfTheGame) {
  auto record = test::StartingRecord();
  record->PlayerSaveData.MoneySaveDataList = {test::Money(MoneyType::Cash, 300),
                                              test::Money(MoneyType::Gold, 60)};
  dir.Put("Saves.json", game::ToJson(*record).dump());
  BootGame();
  ASSERT_TRUE(driver->WaitForState(GameState::PreStartLevel, kMaxWait));
  Step(30);
  ASSERT_TRUE(TapWhenShown(kWeaponsTab));
  Step(30);
  ASSERT_TRUE(TapRow(WeaponName::MP5));
  ASSERT_TRUE(TapWhenShown(kBuy));
  ASSERT_EQ(LevelOf(WeaponName::MP5), 0);
  Step(30);
  ASSERT_TRUE(TapWhenShown(kUpgrade));
  ASSERT_EQ(LevelOf(WeaponName::MP5), 1);
  ASSERT_EQ(save().GetSelectedWeaponName().Value(), WeaponName::MP5);
  EXPECT_EQ(Complaints(), "");
  const nlohmann::json bought = Stored();
  driver.reset();  // the first run ends
  loop.reset();

  std::string second;
  ASSERT_EQ(RunTheGame(120, second), 0) << second;
  EXPECT_EQ(second.find("[warning]"), std::string::npos) << second;
  EXPECT_EQ(second.find("[error]"), std::string::npos) << second;
  EXPECT_EQ(Stored(), bought) << "the second run saved at its menu what it read";

  BootGame();
  ASSERT_TRUE(driver->WaitForState(GameState::PreStartLevel, kMaxWait));
  EXPECT_EQ(save().GetSelectedWeaponName().Value(), WeaponName::MP5);
  EXPECT_EQ(LevelOf(WeaponName::MP5), 1);
  int rows = 0;
  for (const auto& row :
       root->container().Resolve<game::WeaponsContainerViewModel>().SpawnedWeaponItemViewModels)
    if (row && row->WeaponConfig->Name == WeaponName::MP5) {
      ++rows;
      EXPECT_TRUE(row->IsPurchased.Value());
      EXPECT_TRUE(row->IsSelected.Value());
    }
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(Complaints(), "");
}
