/*
 * Checks how Localization picks a text for a term and fills its placeholders, and how LoadTerms
 * accepts or refuses a terms file. The lookup tests share the small table from SmallTerms, where
 * one term lacks its Russian text so that the fallback shows. The file tests read the game's own
 * terms, then broken ones written to a temporary file. The last test reaches the library through
 * the frame context.
 */
#include "engine/loc/localization.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/loop.h"
#include "engine/io/load_error.h"

namespace {

using engine::loc::Localization;

engine::loc::Terms SmallTerms() {
  engine::loc::Terms t;
  t.languages = {"English", "Russian"};
  t.texts["Menu/Level"] = {{"English", "Level {VALUE}"}, {"Russian", "Уровень {VALUE}"}};
  t.texts["Menu/Play"] = {{"English", "Play"}};  // no Russian text yet
  return t;
}

TEST(LocalizationTest, LooksUpTheCurrentLanguageThenEnglishThenTheTermItself) {
  Localization loc(SmallTerms());
  struct Case {
    const char* language;
    const char* term;
    const char* text;
  };
  // Menu/Play in Russian falls back to English, and so does a language the table does not list,
  // such as Turkish. A term with no entry comes back as its own key.
  const Case cases[] = {
      {"English", "Menu/Level", "Level {VALUE}"},
      {"Russian", "Menu/Level", "Уровень {VALUE}"},
      {"Russian", "Menu/Play", "Play"},
      {"Turkish", "Menu/Level", "Level {VALUE}"},
      {"Russian", "Menu/Missing", "Menu/Missing"},
  };
  for (const Case& c : cases) {
    loc.SetCurrentLanguage(c.language);
    EXPECT_EQ(loc.Get(c.term), c.text) << c.language << " " << c.term;
  }
}

TEST(LocalizationTest, StartsInEnglishAndTellsWatchersOfEachChange) {
  Localization loc(SmallTerms());
  std::vector<std::string> seen;
  auto sub = loc.language().Subscribe([&](const std::string& l) { seen.push_back(l); });
  loc.SetCurrentLanguage("Russian");
  loc.SetCurrentLanguage("Russian");
  loc.SetCurrentLanguage("English");
  // Subscribing reports the current language at once, which gives the first "English". Setting
  // Russian a second time changes nothing and is not reported, so three sets add two entries.
  EXPECT_EQ(seen, (std::vector<std::string>{"English", "Russian", "English"}));
}

TEST(LocalizationTest, NamedParametersFillTheirPlaceholders) {
  struct Case {
    const char* text;
    engine::loc::Params params;
    const char* out;
  };
  // A placeholder with no matching parameter, a lone brace and an unclosed placeholder stay in the
  // text as they are.
  const Case cases[] = {
      {"Level {VALUE}", {{"VALUE", "3"}}, "Level 3"},
      {"{VALUE}/{MAX}", {{"VALUE", "1"}, {"MAX", "5"}}, "1/5"},
      {"{VALUE} and {VALUE}", {{"VALUE", "x"}}, "x and x"},
      {"Level {VALUE}", {}, "Level {VALUE}"},
      {"{ {VALUE} }", {{"VALUE", "7"}}, "{ 7 }"},
      {"open {VALUE", {{"VALUE", "7"}}, "open {VALUE"},
      {"{VALUE}", {{"VALUE", "{VALUE}"}}, "{VALUE}"},  // a value is not expanded again
  };
  for (const Case& c : cases) EXPECT_EQ(engine::loc::ApplyParams(c.text, c.params), c.out) << c.text;

  // Get with parameters fills the text of the current language, so the number lands in the Russian
  // wording.
  Localization loc(SmallTerms());
  loc.SetCurrentLanguage("Russian");
  EXPECT_EQ(loc.Get("Menu/Level", {{"VALUE", "12"}}), "Уровень 12");
}

TEST(LocalizationTest, TheGamesTermsFileHasEveryTermInBothLanguages) {
  engine::loc::Terms terms = engine::loc::LoadTerms(HC_ASSETS_DIR "/loc/terms.json");
  EXPECT_EQ(terms.languages, (std::vector<std::string>{"English", "Russian"}));
  EXPECT_FALSE(terms.texts.empty());
  for (const auto& [term, texts] : terms.texts) {
    EXPECT_TRUE(texts.count("English")) << term;
    EXPECT_TRUE(texts.count("Russian")) << term;
  }
  EXPECT_NE(terms.Find("Menu/Level", "English")->find("{VALUE}"), std::string::npos);
}

TEST(LocalizationTest, ABadTermsFileNamesTheFileAndField) {
  const std::string file = ::testing::TempDir() + "hc_terms_test.json";
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"languages": ["English"], "terms": {"A": {"English": 1}}})", "/terms/A/English: "},
      {R"({"languages": ["English"], "terms": {"A": {"Russian": "a"}}})", "/terms/A/Russian: language"},
      {R"({"languages": [], "terms": {}})", "/languages: lists no language"},
      {R"({"languages": ["English"]})", "missing field 'terms'"},
      {R"({"languages": ["English"], "terms": {}, "extra": 1})", "/extra: unknown field"},
      {R"({"languages": )", "not valid JSON"},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is written out before
    // LoadTerms opens the file. Opening it again for the next case replaces the old content.
    std::ofstream(file) << c.text;
    try {
      engine::loc::LoadTerms(file);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const engine::io::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

TEST(LocalizationTest, TheLibraryLivesInTheFrameContext) {
  engine::Loop loop;
  engine::Frame().Service<engine::loc::Localization>().SetTerms(SmallTerms());
  engine::Frame().Service<engine::loc::Localization>().SetCurrentLanguage("Russian");
  // The address is the same, so terms set through Frame() are the ones the loop's own context
  // reads.
  EXPECT_EQ(&engine::Frame().Service<engine::loc::Localization>(), &loop.context().Service<Localization>());
  EXPECT_EQ(loop.context().Service<Localization>().Get("Menu/Level", {{"VALUE", "2"}}), "Уровень 2");
}

}  // namespace
