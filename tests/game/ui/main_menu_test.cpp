#include <climits>

#include <gtest/gtest.h>

#include "engine/core/frame_context.h"
#include "tests/game/ui/menu_fixture.h"

namespace {

using MainMenu = test::MenuFixture;

constexpr const char* kLevel = "Canvas/MainMenuWindow/LevelPanel/LevelText";
constexpr const char* kPlay = "Canvas/MainMenuWindow/PlayButton";

}  // namespace

TEST_F(MainMenu, ShowsTheNextLevelOneBased) {
  Start();
  struct Case {
    int currentLevel;
    const char* shown;
  };
  // Then: play wrapped from the last level back to the first; a hostile save's level at the end of the
  // int range shows that end instead of overflowing.
  const Case cases[] = {
      {0, "Level 1"}, {1, "Level 2"}, {9, "Level 10"}, {0, "Level 1"}, {INT_MAX, "Level 2147483647"}};
  for (const Case& c : cases) {
    save->GetLevelSaveData().CurrentLevel.SetValue(c.currentLevel);
    EXPECT_EQ(TextAt(kLevel), c.shown);
  }
}

TEST_F(MainMenu, TheLevelTextFollowsTheLanguage) {
  auto record = test::StartingRecord();
  record->LevelSaveData.CurrentLevel.SetValue(2);
  Start(std::move(record));
  mainMenu->Open();
  engine::Frame().Service<engine::loc::Localization>().SetCurrentLanguage("Russian");
  EXPECT_EQ(TextAt(kLevel), "Уровень 3");
  EXPECT_EQ(TextAt("Canvas/MainMenuWindow/PlayButton/Label"), "Играть");
}

TEST_F(MainMenu, PlaySwitchesToStartLevelOnceClicksOnceAndHides) {
  Start();
  overlay->Open();
  overlay->OpenMainMenuWindowCommand.Execute();
  Steps(2);
  const int clicksBefore = ClickSounds();
  int switches = 0;
  auto watch = mainMenu->StartLevelCommand.Subscribe([&] { ++switches; });

  script.Tap(CentreOf(kPlay));
  Play();
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(State(), game::GameState::StartLevel);
  EXPECT_EQ(ClickSounds() - clicksBefore, 1);
  EXPECT_FALSE(mainMenu->IsOpend.Value());
  EXPECT_FALSE(Obj("Canvas/MainMenuWindow").activeSelf());

  // Hidden, the button takes no more presses.
  script.Tap(CentreOf(kPlay));
  Play();
  EXPECT_EQ(switches, 1);
}
