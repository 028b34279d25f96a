/*
 * Checks when the menu's windows read the save record and that they are bound to it only once. The
 * tests change values in the record and compare the text on screen, and they use subscriber and
 * listener counts to detect doubled bindings. The first test builds the root scope itself so that
 * it can look at the screen before the ready event; the others call Start() and work on windows
 * that are already bound.
 */
#include <gtest/gtest.h>

#include "game/data/save/save_data_json.h"
#include "game/ui/money_view_model.h"
#include "game/ui/ui_entry_point.h"
#include "tests/game/ui/menu_fixture.h"

namespace {

using UiBindingRules = test::MenuFixture;

constexpr const char* kCash = "Canvas/MenuOverlayWindow/TopBar/CashCounter/Amount";
constexpr const char* kGold = "Canvas/MenuOverlayWindow/TopBar/GoldCounter/Amount";
constexpr const char* kLevel = "Canvas/MainMenuWindow/LevelPanel/LevelText";

// The reference leads into the record in use at the time of the call, so the tests ask for it anew
// at each use instead of keeping it.
engine::rx::ReactiveProperty<int>& Money(game::SaveFeature& save, game::MoneyType type) {
  return save.GetMoneySaveData(type)->Value;
}

}  // namespace

// The windows bind in the ready event that the root scope's build raises, after the game starter has
// loaded the stored record: they show the stored values, not those of the record they started from.
TEST_F(UiBindingRules, WindowsBindAtTheReadyEventToTheRecordJustLoaded) {
  auto stored = test::StartingRecord();
  stored->PlayerSaveData.MoneySaveDataList[0]->Value.SetValue(300);
  stored->LevelSaveData.CurrentLevel.SetValue(2);
  // Has to be in the store before Build(), because the load happens during it. The record set on
  // the next line lacks the 300, so windows bound to that one would show another amount.
  ASSERT_TRUE(save->store().Write(game::SaveFeature::kSaveKey, game::ToJson(*stored)));
  save->SetStartingRecord(test::StartingRecord());
  EXPECT_EQ(TextAt(kCash), "0") << "bound before the ready event";
  root.scope.Build();
  EXPECT_EQ(TextAt(kCash), "300");
  EXPECT_EQ(TextAt(kGold), "5");
  // CurrentLevel counts from 0 and the text from 1, so the stored 2 reads "Level 3". The gold of 5
  // was not changed above and comes from the starting record.
  EXPECT_EQ(TextAt(kLevel), "Level 3");
}

TEST_F(UiBindingRules, AnEqualValueRunsNoHandler) {
  Start();
  auto& cash = *Find<engine::ui::Text>(kCash);
  // A text that no money handler would write. Cash already holds 100, so setting 100 must leave it
  // alone; 101 then overwrites it, which proves that the binding was live all along.
  cash.SetText("untouched");
  Money(*save, game::MoneyType::Cash).SetValue(100);
  EXPECT_EQ(cash.text(), "untouched");
  Money(*save, game::MoneyType::Cash).SetValue(101);
  EXPECT_EQ(cash.text(), "101");
}

TEST_F(UiBindingRules, AChangeWhileClosedShowsOnReopenWithoutANewBinding) {
  Start();
  overlay->Open();
  mainMenu->Open();
  overlay->Close();
  mainMenu->Close();
  EXPECT_FALSE(Obj("Canvas/MenuOverlayWindow").activeSelf());
  // Counted after closing, so a reopen that subscribed again would raise the number compared at
  // the end.
  const size_t bindings = Money(*save, game::MoneyType::Gold).subscriberCount();

  Money(*save, game::MoneyType::Gold).SetValue(77);
  save->GetLevelSaveData().CurrentLevel.SetValue(4);
  overlay->Open();
  mainMenu->Open();
  EXPECT_TRUE(overlay->IsOpend.Value());
  EXPECT_TRUE(Obj("Canvas/MenuOverlayWindow").activeInHierarchy());
  EXPECT_EQ(TextAt(kGold), "77");
  EXPECT_EQ(TextAt(kLevel), "Level 5");
  EXPECT_EQ(Money(*save, game::MoneyType::Gold).subscriberCount(), bindings);
}

TEST_F(UiBindingRules, InitialisingAgainLeavesOneSetOfBindings) {
  Start();
  // Baselines from each layer: the record's properties, the view models' command and amount, and
  // the widgets' own events. A doubled binding in one layer would not show in the counts of
  // another.
  const size_t cashBindings = Money(*save, game::MoneyType::Cash).subscriberCount();
  const size_t levelBindings = save->GetLevelSaveData().CurrentLevel.subscriberCount();
  const size_t volumeBindings = save->GetSFXVolume().subscriberCount();
  const size_t playBindings = mainMenu->StartLevelCommand.subscriberCount();
  auto& counter = *Find<game::MoneyViewModel>("Canvas/MenuOverlayWindow/TopBar/CashCounter");
  const size_t counterBindings = counter.MoneyAmount.subscriberCount();
  auto& slider = SliderAt("Canvas/SettingsWindow/Panel/SfxSlider");
  const size_t sliderBindings = slider.onValueChanged.count();
  auto& tab = *Find<engine::ui::Button>("Canvas/MenuOverlayWindow/TopBar/WeaponsTabButton");
  const size_t tabBindings = tab.onClick.count();

  // The bindings already exist after Start(), so this is a repeated run and must leave each count
  // where it was.
  Resolve<game::UiEntryPoint>().Init();
  EXPECT_EQ(Money(*save, game::MoneyType::Cash).subscriberCount(), cashBindings);
  EXPECT_EQ(save->GetLevelSaveData().CurrentLevel.subscriberCount(), levelBindings);
  EXPECT_EQ(save->GetSFXVolume().subscriberCount(), volumeBindings);
  EXPECT_EQ(mainMenu->StartLevelCommand.subscriberCount(), playBindings);
  EXPECT_EQ(counter.MoneyAmount.subscriberCount(), counterBindings);
  EXPECT_EQ(slider.onValueChanged.count(), sliderBindings);
  EXPECT_EQ(tab.onClick.count(), tabBindings);

  // One press of play is still one state switch, one click and one close.
  mainMenu->Open();
  int switches = 0;
  // Adds 1 only when the window goes to closed. The window is opened beforehand, so even a
  // callback with the current value on subscribing would add 0.
  auto sub = mainMenu->IsOpend.Subscribe([&](bool open) { switches += !open; });
  script.Tap(CentreOf("Canvas/MainMenuWindow/PlayButton"));
  Play();
  EXPECT_EQ(State(), game::GameState::StartLevel);
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(ClickSounds(), 1);
}
