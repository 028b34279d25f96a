/*
 * Boots the root scene from the real assets and checks what start-up leaves behind: the log order,
 * the first flow state, shared services, loaded configs and the stored save record. The fixture
 * points the data folder at a temporary directory before an engine exists, so a test can plant a
 * record there and then boot. Tests that need a broken scene parse the scene file, alter the copy
 * in memory and populate an empty scene with it. Depending on which field is broken, the load
 * either throws or logs an error and leaves the scope unbuilt.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/di/resolver.h"
#include "engine/io/scene_loader.h"
#include "game/boot.h"
#include "game/composition/game_behavior.h"
#include "game/composition/game_lifetime_scope.h"
#include "game/composition/game_state_feature.h"
#include "game/flow/configs_feature.h"
#include "game/services/cursor_feature.h"
#include "game/services/save_feature.h"
#include "game/services/sdk_feature.h"
#include "game/ui/main_menu_window_view_model.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_facade.h"
#include "game/weapons/weapon_factory.h"

namespace fs = std::filesystem;

namespace {

// Boots the real "_Root" scene headless, with its save folder in a fresh temporary directory.
struct Startup : ::testing::Test {
  // The process id keeps test processes that run side by side out of each other's folders.
  fs::path dataHome = fs::path(::testing::TempDir()) / ("startup-" + std::to_string(::getpid()));
  engine::log::Capture log;
  // Held by pointer so that a test can plant files before the engine exists, or boot twice.
  std::unique_ptr<engine::Loop> loop;

  Startup() {
    fs::remove_all(dataHome);
    // StoreRecordWithLevel writes into this folder, and an ofstream does not create missing
    // directories.
    fs::create_directories(dataHome / "hardcover");
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  }
  ~Startup() override {
    // The engine goes first, while its save folder still exists; the folder is removed after it.
    loop.reset();
    fs::remove_all(dataHome);
  }
  // The returned scope belongs to the loop, so the reference is dead once loop is reset or Boot is
  // called again.
  game::GameLifetimeScope& Boot() {
    loop = std::make_unique<engine::Loop>();
    game::PrepareEngine(*loop, HC_ASSETS_DIR);
    return game::BootRoot(*loop);
  }
  // Takes the authored start record and changes only the level, so the rest stays a complete
  // record. Call it before Boot, which is when the record is read. The temporary stream closes at
  // the end of its statement, so the file is fully written on return.
  void StoreRecordWithLevel(int level) {
    std::ifstream in(HC_ASSETS_DIR "/save/start.json");
    nlohmann::json record = nlohmann::json::parse(in);
    record["LevelSaveData"]["CurrentLevel"] = level;
    std::ofstream(dataHome / "hardcover" / "Saves.json") << record.dump();
  }
};

}  // namespace

TEST_F(Startup, LogsInitSdkThenStartGameAndHandsOverToTheFlowOneFrameLater) {
  game::GameLifetimeScope& root = Boot();
  int init = log.IndexOf("Init SDK");
  int start = log.IndexOf("Start Game");
  // IndexOf gives -1 for a missing message. Without this check, a lost "Init SDK" (-1) would still
  // let the order test pass with "Start Game" at 0.
  ASSERT_GE(init, 0);
  EXPECT_GT(start, init);
  auto& state = root.container().Resolve<game::GameStateFeature>();
  EXPECT_EQ(state.GetGameStateVariable(game::GlobalBackboardType::CurrentGameState), game::GameState::None);
  // Booting alone leaves the state at None; the first step moves it to LoadGame.
  loop->Step(1.0f / 60);
  EXPECT_EQ(state.GetGameStateVariable(game::GlobalBackboardType::CurrentGameState),
            game::GameState::LoadGame);
}

TEST_F(Startup, ListedSceneObjectsShareTheScopesServices) {
  game::GameLifetimeScope& root = Boot();
  engine::di::Resolver& c = root.container();
  auto& behavior = c.Resolve<game::GameBehavior>();
  // Addresses are compared, not contents: a second instance with equal values would fail.
  EXPECT_EQ(behavior.SdkFeature, &c.Resolve<game::SdkFeature>());
  EXPECT_EQ(behavior.CursorFeature, &c.Resolve<game::CursorFeature>());
  EXPECT_EQ(behavior.SaveFeature.Get(), &c.Resolve<game::SaveFeature>());
  EXPECT_EQ(behavior.GameStateFeature, &c.Resolve<game::GameStateFeature>());
}

TEST_F(Startup, ThePlatformFacadeTimesAdvertisementsByTheAdConfigOfTheScenesConfigsFeature) {
  game::GameLifetimeScope& root = Boot();
  auto& configs = root.container().Resolve<game::ConfigsFeature>();
  ASSERT_NE(configs.AdConfig, nullptr);
  EXPECT_EQ(configs.AdConfig->TimeToShowFullScreen, 90);
  ASSERT_NE(configs.LayersConfig, nullptr);
  EXPECT_EQ(configs.LayersConfig->CharacterKilledRagdollLayerString, "Ragdoll");
  ASSERT_NE(configs.menuOverlayUiConfig, nullptr);
  auto& sdk = root.container().Resolve<game::SdkFeature>();
  loop->Step(0.25f);
  sdk.AutoSave();
  // One step of 0.25 seconds has passed, and that is the time AutoSave is expected to have
  // counted.
  EXPECT_FLOAT_EQ(sdk.fireTimeToShowFullScreen(), 0.25f);
}

TEST_F(Startup, AStoredRecordReplacesTheAuthoredOneAndNoneKeepsIt) {
  {
    game::GameLifetimeScope& root = Boot();
    EXPECT_EQ(root.container().Resolve<game::SaveFeature>().GetLevelSaveData().CurrentLevel.Value(), 0);
    EXPECT_FALSE(fs::exists(dataHome / "hardcover" / "Saves.json"));  // nothing written before a save point
    // Boot would construct the new loop before the assignment destroys the old one. Resetting here
    // keeps two engines from existing at once. root dangles from this point, hence the inner
    // block.
    loop.reset();
  }
  StoreRecordWithLevel(3);
  game::GameLifetimeScope& root = Boot();
  auto& save = root.container().Resolve<game::SaveFeature>();
  EXPECT_EQ(save.GetLevelSaveData().CurrentLevel.Value(), 3);
  // The windows bound to the loaded record, not the authored one: a change to it shows.
  auto& menu = root.container().Resolve<game::MainMenuWindowViewModel>();
  // The menu shows the level counted from one: stored 3 reads as 4, and 5 set below reads as 6.
  EXPECT_EQ(menu.Level.Value(), 4);
  save.GetLevelSaveData().CurrentLevel.SetValue(5);
  EXPECT_EQ(menu.Level.Value(), 6);
}

TEST_F(Startup, TheRootScopeMakesWeaponsThatShootWithItsServices) {
  game::GameLifetimeScope& root = Boot();
  game::WeaponFacade* weapon =
      root.container().Resolve<game::WeaponFactory>().Create(game::WeaponName::MP5, 2);
  ASSERT_NE(weapon, nullptr);
  weapon->Weapon->Attack({0, 0, 10}, nullptr, true);
  // One attack spends one round, so the expected ammo is the level 2 figure of the config less 1.
  EXPECT_EQ(weapon->Weapon->Stats().GetStatValue(game::WeaponStatType::CurrentAmmo),
            weapon->Config->GetStatsByLevel(2).GetStatValue(game::WeaponStatType::CurrentAmmo) - 1);
  EXPECT_FALSE(log.Contains(engine::log::Level::Error, ""));
}

TEST(StartupErrors, ARootSceneMissingAFieldNamesTheSceneTheObjectAndTheField) {
  engine::log::Capture log;
  engine::log::SetConsoleEnabled(false);
  engine::Loop loop;
  game::PrepareEngine(loop, HC_ASSETS_DIR);
  std::ifstream in(HC_ASSETS_DIR "/scenes/_Root.json");
  nlohmann::json doc = nlohmann::json::parse(in);
  // Only the parsed copy loses the field; the scene file on disk is untouched.
  for (auto& object : doc["objects"])
    if (object.contains("components"))
      for (auto& component : object["components"])
        if (component["type"] == "GameLifetimeScope") component.erase("soundConfig");
  engine::Scene& scene = loop.scenes().CreateScene("_Root");
  try {
    loop.context().Service<engine::io::SceneLoader>().Populate(scene, doc, "_Root.json");
    // Reached only if Populate returns without throwing, which would otherwise pass unnoticed.
    ADD_FAILURE() << "loaded";
  } catch (const engine::io::LoadError& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("_Root.json"), std::string::npos) << m;
    EXPECT_NE(m.find("missing field 'soundConfig'"), std::string::npos) << m;
    EXPECT_NE(m.find("object 'GameLifetimeScope'"), std::string::npos) << m;
  }
  engine::log::SetConsoleEnabled(true);
}

TEST(StartupErrors, AConfigsFeatureAssetThatDoesNotExistFailsTheRootSceneNamingTheField) {
  engine::log::SetConsoleEnabled(false);
  engine::Loop loop;
  game::PrepareEngine(loop, HC_ASSETS_DIR);
  std::ifstream in(HC_ASSETS_DIR "/scenes/_Root.json");
  nlohmann::json doc = nlohmann::json::parse(in);
  // Shows that the search found the component. If it moved elsewhere in the scene, the loops would
  // match nothing and the unaltered scene would be loaded.
  bool changed = false;
  for (auto& object : doc["objects"])
    if (object.contains("children"))
      for (auto& child : object["children"])
        if (child.contains("components"))
          for (auto& component : child["components"])
            if (component["type"] == "ConfigsFeature") {
              component["AdConfig"] = "configs/Nope.json";
              changed = true;
            }
  ASSERT_TRUE(changed);
  engine::Scene& scene = loop.scenes().CreateScene("_Root");
  try {
    loop.context().Service<engine::io::SceneLoader>().Populate(scene, doc, "_Root.json");
    ADD_FAILURE() << "loaded";
  } catch (const engine::io::LoadError& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("/AdConfig"), std::string::npos) << m;
    EXPECT_NE(m.find("configs/Nope.json"), std::string::npos) << m;
  }
  engine::log::SetConsoleEnabled(true);
}

TEST_F(Startup, AConfigAssetThatDoesNotLoadStopsStartUpNamingTheField) {
  engine::log::SetConsoleEnabled(false);
  // Boot would load the scene from disk, so its steps are done by hand here to pass in the altered
  // document.
  loop = std::make_unique<engine::Loop>();
  game::PrepareEngine(*loop, HC_ASSETS_DIR);
  // The real root scene with one asset path pointing nowhere.
  std::ifstream in(HC_ASSETS_DIR "/scenes/_Root.json");
  nlohmann::json doc = nlohmann::json::parse(in);
  for (auto& object : doc["objects"])
    if (object.contains("components"))
      for (auto& component : object["components"])
        if (component["type"] == "GameLifetimeScope") component["_cameraConfig"] = "configs/Nope.json";
  engine::Scene& scene = loop->scenes().CreateScene("_Root");
  // Unlike the two cases above, this call is expected to return normally: the bad path shows up as
  // a logged error and a scope that was never built.
  loop->context().Service<engine::io::SceneLoader>().Populate(scene, doc, "_Root.json");
  engine::log::SetConsoleEnabled(true);
  auto* root = engine::di::LifetimeScope::Find<game::GameLifetimeScope>();
  ASSERT_NE(root, nullptr);
  EXPECT_FALSE(root->built());
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "field '_cameraConfig'")) << "error names the field";
  EXPECT_TRUE(log.Contains(engine::log::Level::Error, "in scene '_Root'"));
  // Here -1 is the wanted result: the message must be absent.
  EXPECT_EQ(log.IndexOf("Start Game"), -1) << "nothing half-started";
}
