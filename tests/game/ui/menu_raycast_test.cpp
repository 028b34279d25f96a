/*
 * Checks which object receives a pointer at the centre of the Play button as windows and canvas
 * groups change around it. SetUp opens the overlay and the main menu, then subscribes a counter to
 * the start command. The tests compare what the UI system's raycast finds with whether a scripted
 * tap raises that counter.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_context.h"
#include "engine/ui/canvas_group.h"
#include "tests/game/ui/menu_fixture.h"

namespace {

struct MenuRaycast : test::MenuFixture {
  static constexpr const char* kPlay = "Canvas/MainMenuWindow/PlayButton";
  int plays = 0;
  // Declared after the counter its callback increments, so it is destroyed before it, and both go
  // before the base fixture disposes the scope.
  engine::rx::Subscription watch;
  void SetUp() override {
    Start();
    overlay->Open();
    overlay->OpenMainMenuWindowCommand.Execute();
    watch = mainMenu->StartLevelCommand.Subscribe([this] { ++plays; });
    // Lays out the opened windows, so that CentreOf and the raycasts have positions to work with.
    Steps(1);
  }
  void TapPlay() {
    script.Tap(CentreOf(kPlay));
    Play();
  }
};

}  // namespace

TEST_F(MenuRaycast, ThePlayButtonTakesATapThroughTheLabelAndTheOverlay) {
  EXPECT_EQ(engine::Frame().Service<engine::ui::UiSystem>().Raycast(CentreOf(kPlay))->object().name(),
            "PlayButton");
  TapPlay();
  EXPECT_EQ(plays, 1);
}

TEST_F(MenuRaycast, WindowsStackedInFrontCatchTheTap) {
  struct Case {
    const char* front;
    const char* hit;
  };
  const Case cases[] = {{"settings", "SettingsWindow"}, {"loading", "LoadingWindow"}};
  for (const Case& c : cases) {
    game::WindowBaseViewModel& window = std::string(c.front) == "settings"
                                            ? static_cast<game::WindowBaseViewModel&>(*settings)
                                            : static_cast<game::WindowBaseViewModel&>(*loading);
    window.Open();
    Steps(1);
    EXPECT_EQ(engine::Frame().Service<engine::ui::UiSystem>().Raycast(CentreOf(kPlay))->object().name(),
              c.hit);
    TapPlay();
    // The count runs across both cases, so it must still be zero after the second; the tap after
    // the loop then brings it to exactly 1.
    EXPECT_EQ(plays, 0) << c.front;
    window.Close();
  }
  TapPlay();
  EXPECT_EQ(plays, 1);
}

TEST_F(MenuRaycast, AGroupThatIsNotInteractableOrLetsThePointerThroughDisablesTheMenu) {
  auto& group = Obj("Canvas/MainMenuWindow").AddComponent<engine::ui::CanvasGroup>();
  group.interactable = false;
  TapPlay();
  EXPECT_EQ(plays, 0);

  // Restored first, so that only blocksRaycasts can be what stops the next tap.
  group.interactable = true;
  group.blocksRaycasts = false;
  Steps(1);
  EXPECT_EQ(engine::Frame().Service<engine::ui::UiSystem>().Raycast(CentreOf(kPlay)), nullptr);
  TapPlay();
  EXPECT_EQ(plays, 0);

  group.blocksRaycasts = true;
  Steps(1);  // the pointer goes to what was drawn: the change counts from the next frame
  TapPlay();
  EXPECT_EQ(plays, 1);
}
