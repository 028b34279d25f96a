/*
 * Exercises GlyphAtlas against real font files: opening one, drawing glyphs, rounding pixel sizes
 * and running out of room. The tests request glyphs through Get and judge them by advance, size
 * and uv, with an empty size meaning that nothing is drawn. The last test depends on call order,
 * because the atlas must fill up before BeginFrame can start it over.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/glyph_atlas.h"

using engine::render::GlyphAtlas;

TEST(GlyphAtlas, AMissingFontIsAClearErrorNamingThePath) {
  try {
    GlyphAtlas atlas("/nonexistent/fonts/Missing.ttf");
    FAIL() << "opened";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/fonts/Missing.ttf"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("fonts-dejavu-core"), std::string::npos) << e.what();
  }
}

TEST(GlyphAtlas, DrawsLatinAndCyrillicFromTheUiFont) {
  GlyphAtlas atlas;
  // This reference is read again after many more Get calls, so the test relies on later glyphs
  // leaving earlier references valid.
  const GlyphAtlas::Glyph& replacement = atlas.Get(0xFFFD, 32);
  for (char32_t cp : {U'A', U'g', U'7', U'Ж', U'я', U'Ё'}) {
    const GlyphAtlas::Glyph& g = atlas.Get(cp, 32);
    EXPECT_GT(g.advance, 8) << static_cast<uint32_t>(cp);
    EXPECT_GT(g.size.x, 0) << static_cast<uint32_t>(cp);
    EXPECT_GT(g.size.y, 0) << static_cast<uint32_t>(cp);
    EXPECT_NE(g.size, replacement.size) << static_cast<uint32_t>(cp);
    // Its bitmap is in the atlas: some coverage inside its rectangle.
    const int n = atlas.atlasSize();
    int inked = 0;
    for (int y = static_cast<int>(g.uv.y * n); y < static_cast<int>(g.uv.w * n); ++y)
      for (int x = static_cast<int>(g.uv.x * n); x < static_cast<int>(g.uv.z * n); ++x)
        inked += atlas.pixels()[static_cast<size_t>(y) * n + x] > 128;
    EXPECT_GT(inked, 10) << static_cast<uint32_t>(cp);
  }
  EXPECT_EQ(atlas.Get(U' ', 32).size, glm::vec2(0));
  EXPECT_GT(atlas.Get(U' ', 32).advance, 0);
  EXPECT_EQ(atlas.Get(U'\t', 32).advance, 0);
  // A code point the font lacks shows as the replacement.
  EXPECT_EQ(atlas.Get(0x10FFFD, 32).size, replacement.size);
}

TEST(GlyphAtlas, SizesRoundToWholePixelsAndGrowTheGlyphs) {
  GlyphAtlas atlas;
  // Both sizes round to 24, so they must share one atlas rectangle.
  EXPECT_EQ(atlas.Get(U'W', 23.6f).uv, atlas.Get(U'W', 24.4f).uv);
  EXPECT_GT(atlas.Get(U'W', 48).size.x, atlas.Get(U'W', 24).size.x * 1.7f);
  EXPECT_GT(atlas.LineHeight(48), atlas.LineHeight(24) * 1.7f);
}

TEST(GlyphAtlas, WhenFullItDrawsNothingForTheRestOfTheFrameThenStartsOver) {
  GlyphAtlas atlas(GlyphAtlas::kDefaultFontPath, 128);
  engine::log::SetConsoleEnabled(false);
  engine::log::Capture cap;
  int missing = 0;
  // Twenty-six letters at 60 pixels cannot all fit in a 128-pixel square; zero width marks each
  // one that was refused.
  for (char32_t cp = U'A'; cp <= U'Z'; ++cp) missing += atlas.Get(cp, 60).size.x == 0;
  EXPECT_GT(missing, 0);
  EXPECT_EQ(atlas.Get(U'Z', 60).size.x, 0);

  atlas.BeginFrame();
  engine::log::SetConsoleEnabled(true);
  EXPECT_TRUE(cap.Contains(engine::log::Level::Warning, "the glyph atlas ran full; starting it over"));
  EXPECT_GT(atlas.Get(U'Z', 60).size.x, 0);
  EXPECT_EQ(atlas.dirtyBottom(), atlas.atlasSize());  // everything goes up again
}
