/*
 * Drives two buttons, and in one test a row of a scrolled list, with a scripted pointer and counts
 * the clicks that come out. A test queues pointer steps on `script`, and Play() then steps the
 * loop until that queue is empty. Until Play() returns, the counters and button states still show
 * the time before the script.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using State = engine::ui::Selectable::State;

namespace {

// `play` covers (100, 100)..(300, 180) and `quit` covers (100, 300)..(300, 380); the pointer
// positions in the tests rely on these boxes.
struct ButtonTest : test::UiFixture {
  engine::ui::Button* play = nullptr;
  engine::ui::Button* quit = nullptr;
  int playClicks = 0;
  int quitClicks = 0;
  ButtonTest() {
    play = &MakeButton("play", {100, 100}, {200, 80});
    quit = &MakeButton("quit", {100, 300}, {200, 80});
    play->onClick.Add([this] { ++playClicks; });
    quit->onClick.Add([this] { ++quitClicks; });
  }
};

}  // namespace

TEST_F(ButtonTest, ClickIsDownAndUpOverTheSameButton) {
  struct Case {
    const char* name;
    glm::vec2 down, up;
    int play, quit;
  };
  const Case cases[] = {
      {"same button", {150, 120}, {250, 160}, 1, 0},
      {"slid off to the other", {150, 120}, {150, 320}, 0, 0},
      {"slid onto it", {150, 320}, {150, 120}, 0, 0},
      {"slid off to nothing", {150, 120}, {700, 600}, 0, 0},
  };
  for (const Case& c : cases) {
    // The cases share one fixture, so clicks counted for the previous case have to be dropped.
    playClicks = quitClicks = 0;
    script.Press(c.down).MoveTo(c.up).Release().Idle();
    Play();
    EXPECT_EQ(playClicks, c.play) << c.name;
    EXPECT_EQ(quitClicks, c.quit) << c.name;
  }
}

TEST_F(ButtonTest, ClickWithinOneFrameCounts) {
  script.TapInOneFrame({150, 120});
  Play();
  EXPECT_EQ(playClicks, 1);
}

TEST_F(ButtonTest, ClickOnTheLabelReachesTheButton) {
  // The label is a child as large as the button, so the tap at (150, 120) falls on both.
  auto& label = Widget("label", {0, 0}, {200, 80}, &play->transform()).AddComponent<engine::ui::Text>();
  label.SetText("Play");
  script.Tap({150, 120});
  Play();
  EXPECT_EQ(playClicks, 1);
}

TEST_F(ButtonTest, ButtonOffOrInANonInteractableGroupTakesNoClick) {
  play->SetInteractable(false);
  script.Tap({150, 120});
  Play();
  EXPECT_EQ(playClicks, 0);

  // The button's own flag goes back on, which leaves the group on its canvas as the thing that
  // stops the click.
  play->SetInteractable(true);
  auto& group = canvasObject->AddComponent<engine::ui::CanvasGroup>();
  group.interactable = false;
  script.Tap({150, 120});
  Play();
  EXPECT_EQ(playClicks, 0);
  EXPECT_EQ(play->state(), State::Disabled);

  group.interactable = true;
  script.Tap({150, 120});
  Play();
  EXPECT_EQ(playClicks, 1);
}

TEST_F(ButtonTest, HiddenWhileHeldTakesNoClick) {
  script.Press({150, 120});
  Play();
  // Switched off between press and release: the press has to be forgotten, or the button would
  // come back still Pressed.
  play->object().SetActive(false);
  script.Release();
  Play();
  play->object().SetActive(true);
  EXPECT_EQ(playClicks, 0);
  EXPECT_EQ(play->state(), State::Normal);
}

TEST_F(ButtonTest, ColourFollowsHoverPressAndDisable) {
  auto* image = play->object().GetComponent<engine::ui::Image>();
  image->color = {0.2f, 0.4f, 0.8f, 1};
  play->colors.pressed = {0.5f, 0.5f, 0.5f, 1};
  // Draws afresh and returns the first quad, which belongs to `play` because it was created first;
  // at(0) throws if nothing was drawn.
  auto tinted = [&] {
    renderer.Clear();
    canvas->Draw(renderer);
    return renderer.quads.at(0).color;
  };
  EXPECT_EQ(tinted(), (engine::Color{0.2f, 0.4f, 0.8f, 1}));
  script.MoveTo({150, 120});
  Play();
  EXPECT_EQ(play->state(), State::Highlighted);
  script.Press({150, 120});
  Play();
  EXPECT_EQ(play->state(), State::Pressed);
  // The state colour multiplies the image's own: 0.2, 0.4, 0.8 times 0.5 gives 0.1, 0.2, 0.4.
  EXPECT_EQ(tinted(), (engine::Color{0.1f, 0.2f, 0.4f, 1}));
  script.MoveTo({700, 700});
  Play();
  EXPECT_EQ(play->state(), State::Normal);  // held, but the pointer left
  script.Release();
  Play();
  play->SetInteractable(false);
  tinted();
  EXPECT_EQ(image->tint(), play->colors.disabled);
  EXPECT_EQ(image->color, (engine::Color{0.2f, 0.4f, 0.8f, 1}));  // the colour itself is untouched
}

TEST_F(ButtonTest, DraggingTheListUnderAButtonCancelsItsClick) {
  engine::Object& view = Widget("view", {0, 0}, {400, 400});
  view.AddComponent<engine::ui::Image>();
  engine::Object& content = Widget("content", {0, 0}, {400, 1000}, &view.transform());
  auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
  scroll.content = content.GetComponent<engine::ui::RectTransform>();
  auto& row = MakeButton("row", {0, 100}, {400, 80}, &content.transform());
  int rowClicks = 0;
  row.onClick.Add([&] { ++rowClicks; });

  // The row spans y 100..180 and the drag takes it up by 40 to 60..140. The release at 110 is
  // therefore still over the row, so it is the drag that cancels the click, not the place of
  // release.
  script.Drag({200, 150}, {200, 110}, 4);
  Play();
  EXPECT_EQ(rowClicks, 0);
  EXPECT_FLOAT_EQ(content.GetComponent<engine::ui::RectTransform>()->anchoredPosition.y, -40);

  script.Drag({200, 120}, {200, 115}, 2);  // below the drag threshold: still a click
  Play();
  EXPECT_EQ(rowClicks, 1);
}
