/*
 * Checks that game::SettingsFeature stores language and volumes in the save service and passes the
 * language on to the localisation library. The fixture registers a SaveFeature beside the engine
 * services in a scope and resolves the settings from it. Tests change a value through the settings
 * and read it back through the save service or the library.
 */
#include "game/services/settings_feature.h"
#include "engine/di/engine_services.h"

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/di/scope.h"
#include "engine/loc/localization.h"
#include "game/services/save_feature.h"
#include "tests/game/services/save_records.h"

namespace {

using game::Language;

struct SettingsFeatureTest : ::testing::Test {
  engine::Loop loop;
  game::SaveFeature* save = nullptr;
  // Declared after loop, so it is destroyed first, while the loop is still there.
  std::unique_ptr<engine::di::Scope> scope;
  game::SettingsFeature* settings = nullptr;

  SettingsFeatureTest() {
    // The scene comes before the object that is created in it, and the save service has its record
    // before the settings are resolved on top of it.
    loop.scenes().CreateScene("_Root");
    save = &engine::CreateObject("SaveFeature").AddComponent<game::SaveFeature>();
    save->SetStartingRecord(test::StartingRecord());
    engine::di::Builder builder;
    engine::di::RegisterEngineServices(builder);
    builder.RegisterInstance(*save);
    builder.Register<game::SettingsFeature>(engine::di::Lifetime::Singleton);
    scope = std::make_unique<engine::di::Scope>(std::move(builder), nullptr, "Root");
    scope->Build();
    settings = &scope->Resolve<game::SettingsFeature>();
  }
  // Asks the engine's own localisation, not one registered in a scope.
  const std::string& LibraryLanguage() {
    return engine::Frame().Service<engine::loc::Localization>().CurrentLanguage();
  }
};

TEST_F(SettingsFeatureTest, ChangingTheLanguageStoresItAndAppliesOnlyEnglishAndRussian) {
  struct Case {
    Language language;
    const char* libraryAfter;
  };
  // The rows share one fixture, so each library value depends on the rows before it. Turkish is
  // stored but leaves the library at the Russian of the first row; German and Indonesian leave it
  // at English.
  const Case cases[] = {
      {Language::Russian, "Russian"}, {Language::Turkish, "Russian"},    {Language::English, "English"},
      {Language::German, "English"},  {Language::Indonesian, "English"}, {Language::Russian, "Russian"},
  };
  for (const Case& c : cases) {
    settings->ChangeLanguage(c.language);
    EXPECT_EQ(save->GetSettingsSaveData().LanguageType.Value(), c.language) << game::EnumName(c.language);
    EXPECT_EQ(LibraryLanguage(), c.libraryAfter) << game::EnumName(c.language);
  }
}

TEST_F(SettingsFeatureTest, TheStoredLanguageIsNotAppliedUntilItChanges) {
  auto stored = test::StartingRecord();
  stored->SettingsSaveData.LanguageType.SetValue(Language::Russian);
  // The record is replaced after the settings were built and ChangeLanguage is not called, so the
  // library stays at English although Russian is stored.
  save->SetStartingRecord(std::move(stored));
  EXPECT_EQ(LibraryLanguage(), "English");
}

TEST_F(SettingsFeatureTest, ALocalisationRegisteredInTheScopeIsTheOneChanged) {
  // Declared before the scope that refers to it, so it outlives that scope. The change must reach
  // this object and leave the engine's own localisation at English.
  engine::loc::Localization own;
  engine::di::Builder builder;
  engine::di::RegisterEngineServices(builder);
  builder.RegisterInstance(*save);
  builder.RegisterInstance(own);
  builder.Register<game::SettingsFeature>(engine::di::Lifetime::Singleton);
  engine::di::Scope other(std::move(builder), nullptr, "Other");
  other.Build();
  other.Resolve<game::SettingsFeature>().ChangeLanguage(Language::Russian);
  EXPECT_EQ(own.CurrentLanguage(), "Russian");
  EXPECT_EQ(LibraryLanguage(), "English");
}

TEST_F(SettingsFeatureTest, VolumesAreStoredAndWatchersHearAtOnce) {
  std::vector<float> music;
  auto sub = save->GetMusicVolume().Subscribe([&](float v) { music.push_back(v); });
  settings->ChangeMusicSoundVolume(0.2f);
  settings->ChangeSfxSoundVolume(0.7f);
  // The watcher is called once on subscribing, with the authored 0.5, and again with 0.2 when the
  // volume changes.
  EXPECT_EQ(music, (std::vector<float>{0.5f, 0.2f}));
  EXPECT_EQ(save->GetSFXVolume().Value(), 0.7f);
}

}  // namespace
