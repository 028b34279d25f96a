/*
 * Checks the renderer that records draw calls instead of producing pixels. Quads, texts and 3D
 * views issued between Begin and End become readable through lastFrame once End is called. The
 * other tests cover its approximate text measuring, its texture ids and its refusal to capture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/null_renderer.h"

namespace {

using engine::render::NullRenderer;

engine::render::Quad QuadAt(glm::vec2 min, glm::vec2 max) {
  engine::render::Quad q;
  q.min = min;
  q.max = max;
  return q;
}

engine::render::TextRun Text(std::string text) {
  engine::render::TextRun t;
  t.text = std::move(text);
  return t;
}

// Draws one complete frame with one view, two quads and the given number of texts, labelled from
// "Level 1" upward, so a test can tell frames apart by their text count.
void DrawMenu(NullRenderer& r, int texts) {
  r.Begin();
  r.Draw3D({}, {});
  r.DrawQuad(QuadAt({0, 0}, {100, 50}));
  r.DrawQuad(QuadAt({10, 10}, {20, 20}));
  for (int i = 0; i < texts; ++i) r.DrawText(Text("Level " + std::to_string(i + 1)));
  r.End();
}

}  // namespace

TEST(NullRenderer, KeepsWhatTheLastFinishedFrameDrew) {
  NullRenderer r;
  DrawMenu(r, 3);
  auto frame = r.lastFrame();
  EXPECT_EQ(frame.views.size(), 1u);
  EXPECT_EQ(frame.quads.size(), 2u);
  ASSERT_EQ(frame.texts.size(), 3u);
  EXPECT_EQ(frame.texts[2].text, "Level 3");

  // A frame in progress does not show; the next finished one replaces the record, shorter or not.
  r.Begin();
  r.DrawText(Text("half"));
  EXPECT_EQ(r.lastFrame().texts.size(), 3u);
  r.End();
  DrawMenu(r, 1);
  frame = r.lastFrame();
  ASSERT_EQ(frame.texts.size(), 1u);
  EXPECT_EQ(frame.texts[0].text, "Level 1");
  // The half-drawn frame counts too, since it was ended: two DrawMenu calls plus that one make
  // three.
  EXPECT_EQ(r.framesEnded(), 3);
}

TEST(NullRenderer, MeasuresCodePointsAndLinesRoughly) {
  // The expected sizes follow 0.55 of the pixel size per code point and 1.2 per line. "abcd" at 20
  // is 4 * 11 = 44 wide and 24 high. "hello world" at 10 is 60.5 wide, just over a wrap of 60, so
  // it becomes two lines of 27.5. Empty text has no height, and a wrap of 0 means no wrapping.
  const NullRenderer r;
  struct Case {
    const char* text;
    float pixelSize, wrap;
    glm::vec2 size;
  } cases[] = {
      {"", 20, 0, {0, 0}},
      {"abcd", 20, 0, {44, 24}},
      {"ab\ncd", 10, 0, {11, 24}},
      {"Привет", 10, 0, {33, 12}},  // code points, not bytes
      {"hello world", 10, 0, {60.5f, 12}},
      {"hello world", 10, 60, {27.5f, 24}},  // wraps at the space
  };
  for (const Case& c : cases) {
    const glm::vec2 size = r.MeasureText(c.text, c.pixelSize, c.wrap);
    EXPECT_FLOAT_EQ(size.x, c.size.x) << c.text;
    EXPECT_FLOAT_EQ(size.y, c.size.y) << c.text;
  }
}

TEST(NullRenderer, HandsOutOneIdPerReadableImageAndZeroForAMissingOne) {
  const std::string png =
      (std::filesystem::path(::testing::TempDir()) / "hc_null_renderer_icon.png").string();
  ASSERT_TRUE(engine::render::WritePng(png, std::vector<uint8_t>(4 * 4 * 4, 200), 4, 4));
  NullRenderer r;
  const engine::render::TextureId id = r.LoadTexture(png);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(r.LoadTexture(png), id);  // read once

  engine::log::SetConsoleEnabled(false);
  engine::log::Capture cap;
  EXPECT_EQ(r.LoadTexture("ui/no_such_icon.png"), 0u);
  EXPECT_EQ(r.LoadTexture("ui/no_such_icon.png"), 0u);
  engine::log::SetConsoleEnabled(true);
  // Both failed loads happen while the capture is listening, so a single entry shows that the
  // failure is remembered.
  ASSERT_EQ(cap.entries().size(), 1u);  // once, however often it is asked for
  EXPECT_NE(cap.entries()[0].text.find("ui/no_such_icon.png"), std::string::npos);
  std::filesystem::remove(png);
}

TEST(NullRenderer, HasNoPixelsToCapture) {
  NullRenderer r;
  DrawMenu(r, 1);
  std::vector<uint8_t> rgba;
  // Starting from -1 shows that a refused capture still writes zero to both dimensions.
  int w = -1, h = -1;
  EXPECT_FALSE(r.Capture(rgba, w, h));
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
}
