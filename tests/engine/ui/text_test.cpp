/*
 * Checks what a text shows from a term, a parameter or a literal string, and how it is submitted
 * for drawing. The constructor loads a small table of terms into the Localization service, and the
 * tests then change the term, the parameter or the language and read the text back.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_context.h"
#include "engine/loc/localization.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

struct TextTest : test::UiFixture {
  engine::ui::Text* text = nullptr;
  TextTest() {
    engine::loc::Terms terms;
    terms.languages = {"English", "Russian"};
    terms.texts["Menu/Level"] = {{"English", "Level {VALUE}"}, {"Russian", "Уровень {VALUE}"}};
    // Left without a Russian entry on purpose, for the fallback to English.
    terms.texts["Menu/Play"] = {{"English", "Play"}};
    engine::Frame().Service<engine::loc::Localization>().SetTerms(std::move(terms));
    text = &Widget("label", {0, 0}, {300, 50}).AddComponent<engine::ui::Text>();
  }
};

}  // namespace

TEST_F(TextTest, TermWithParameterRefreshesOnEveryChange) {
  text->SetTerm("Menu/Level");
  EXPECT_EQ(text->text(), "Level {VALUE}");
  text->SetParameter("VALUE", "1");
  EXPECT_EQ(text->text(), "Level 1");
  text->SetParameter("VALUE", "12");
  EXPECT_EQ(text->text(), "Level 12");
  // The text is not touched here: the language change alone has to refresh it, with the parameter
  // kept.
  engine::Frame().Service<engine::loc::Localization>().SetCurrentLanguage("Russian");
  EXPECT_EQ(text->text(), "Уровень 12");
  text->SetTerm("Menu/Play");  // no Russian text: English
  EXPECT_EQ(text->text(), "Play");
}

TEST_F(TextTest, LiteralTextIgnoresTheLanguage) {
  text->SetTerm("Menu/Play");
  // A literal drops the term, so the language change that follows has nothing to look up.
  text->SetText("42");
  engine::Frame().Service<engine::loc::Localization>().SetCurrentLanguage("Russian");
  EXPECT_EQ(text->text(), "42");
  EXPECT_TRUE(text->term().empty());
}

TEST_F(TextTest, DrawsInItsBoxAtTheCanvasScale) {
  text->SetText("Play");
  text->fontSize = 30;
  text->color = {1, 1, 1, 1};
  // The canvas scale becomes 2, so font size 30 is drawn at 60 and the 300x50 box at 600x100.
  renderer.size = {2560, 1440};  // twice the reference size
  canvas->Draw(renderer);
  ASSERT_EQ(renderer.texts.size(), 1u);
  const auto& run = renderer.texts[0];
  EXPECT_EQ(run.text, "Play");
  EXPECT_FLOAT_EQ(run.pixelSize, 60);
  EXPECT_EQ(run.boxSize, glm::vec2(600, 100));
  EXPECT_EQ(run.align, engine::render::Align::Center);
}
