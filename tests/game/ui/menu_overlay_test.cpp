/*
 * Exercises the menu overlay's top bar in the authored root scene, through view-model commands and
 * through scripted taps on its buttons. Each test calls Start first, because that initialises the
 * windows, and then reads window state, image colours, click sounds or counter texts back from the
 * live scene. Commands are checked straight after they execute, while taps need the loop to run
 * before their effect shows.
 */
#include <gtest/gtest.h>

#include "tests/game/ui/menu_fixture.h"

namespace {

struct MenuOverlay : test::MenuFixture {
  static constexpr const char* kBattle = "Canvas/MenuOverlayWindow/TopBar/BattleTabButton";
  static constexpr const char* kWeapons = "Canvas/MenuOverlayWindow/TopBar/WeaponsTabButton";
  static constexpr const char* kSettings = "Canvas/MenuOverlayWindow/TopBar/SettingsButton";
  // Returns a reference into the live image, so a test that compares before and after must keep a
  // copy.
  const engine::Color& ColourOf(const char* path) { return Find<engine::ui::Image>(path)->color; }
};

}  // namespace

TEST_F(MenuOverlay, TheFlowOpeningTheMainMenuMarksItsButtonAndClicks) {
  Start();
  overlay->Open();
  const engine::Color authored = ColourOf(kBattle);
  EXPECT_EQ(ColourOf(kWeapons), authored) << "authored colours until the first navigation";
  const engine::Color settingsColour = ColourOf(kSettings);

  overlay->OpenMainMenuWindowCommand.Execute();  // as the flow does, no press
  EXPECT_TRUE(mainMenu->IsOpend.Value());
  EXPECT_EQ(ClickSounds(), 1);
  EXPECT_EQ(ColourOf(kBattle), kSelected);
  EXPECT_EQ(ColourOf(kWeapons), kUnselected);
  EXPECT_EQ(ColourOf(kSettings), settingsColour);
}

TEST_F(MenuOverlay, TheTabButtonsSwitchWindowsAndColours) {
  Start();
  overlay->Open();
  overlay->OpenMainMenuWindowCommand.Execute();
  // CentreOf reads the last layout, so a frame has to pass before the first tap is aimed.
  Steps(1);

  script.Tap(CentreOf(kWeapons));
  Play();
  EXPECT_FALSE(mainMenu->IsOpend.Value());
  EXPECT_EQ(ColourOf(kWeapons), kSelected);
  EXPECT_EQ(ColourOf(kBattle), kUnselected);

  script.Tap(CentreOf(kBattle));
  Play();
  EXPECT_TRUE(mainMenu->IsOpend.Value());
  EXPECT_EQ(ColourOf(kBattle), kSelected);
  EXPECT_EQ(ColourOf(kWeapons), kUnselected);

  const engine::Color settingsColour = ColourOf(kSettings);
  script.Tap(CentreOf(kSettings));
  Play();
  EXPECT_TRUE(settings->IsOpend.Value());
  EXPECT_TRUE(mainMenu->IsOpend.Value()) << "settings open on top";
  EXPECT_EQ(ColourOf(kSettings), settingsColour);
  // One sound from the command and one from each of the three taps: 1 + 3 = 4.
  EXPECT_EQ(ClickSounds(), 4);
}

TEST_F(MenuOverlay, CountersShowTheSavedAmountsAndFollowThemWhileHidden) {
  auto record = test::StartingRecord();
  record->PlayerSaveData.MoneySaveDataList = {test::Money(game::MoneyType::Gold, 12),
                                              test::Money(game::MoneyType::Cash, 1234567)};
  Start(std::move(record));
  EXPECT_EQ(TextAt("Canvas/MenuOverlayWindow/TopBar/CashCounter/Amount"), "1234567");
  EXPECT_EQ(TextAt("Canvas/MenuOverlayWindow/TopBar/GoldCounter/Amount"), "12");
  // The overlay was not opened in this test and no frame runs before the check, so the text must
  // follow the record at once. The amount is shown as it is, even below zero.
  save->GetMoneySaveData(game::MoneyType::Cash)->Value.SetValue(-3);
  EXPECT_EQ(TextAt("Canvas/MenuOverlayWindow/TopBar/CashCounter/Amount"), "-3");
}
