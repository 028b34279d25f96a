/*
 * Checks line breaking and UTF-8 decoding, the two steps that turn a string into lines of code
 * points. BreakLines takes a function giving each code point's advance, so the tests supply simple
 * widths and need no font. DecodeUtf8 is driven over valid and broken byte sequences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text_layout.h"

namespace {

// Each code point counts as 1 wide, so wrap reads as a number of characters. The line bounds are
// byte offsets into the text, which is why substr works for Cyrillic as well.
std::vector<std::string> Lines(std::string_view text, float wrap) {
  std::vector<engine::render::TextLine> lines;
  engine::render::BreakLines(
      text, wrap, [](char32_t) { return 1.0f; }, lines);
  std::vector<std::string> out;
  for (const auto& l : lines) out.emplace_back(text.substr(l.begin, l.end - l.begin));
  return out;
}

}  // namespace

TEST(BreakLines, SplitsAtNewlinesAndWrapsBeforeTheWordThatWouldNotFit) {
  struct Case {
    const char* text;
    float wrap;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two three", 0, {"one two three"}},
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 8, {"one two", "three"}},
      {"one two three", 3, {"one", "two", "thr", "ee"}},  // a word longer than the line breaks inside
      {"a\n\nb", 0, {"a", "", "b"}},
      {"ab\ncd ef", 4, {"ab", "cd", "ef"}},
      {"Привет мир", 6, {"Привет", "мир"}},  // widths count code points
      {"", 5, {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.wrap), c.lines) << c.text << " @ " << c.wrap;
}

TEST(BreakLines, ALineIsAsWideAsItsCodePoints) {
  std::vector<engine::render::TextLine> lines;
  engine::render::BreakLines(
      "ab cdef", 4, [](char32_t cp) { return cp == U' ' ? 0.5f : 1.0f; }, lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].width, 2);  // the space it wrapped at belongs to no line
  EXPECT_FLOAT_EQ(lines[1].width, 4);
}

TEST(DecodeUtf8, BadBytesReadAsOneReplacementEachAndNeverRunPastTheEnd) {
  struct Case {
    std::string bytes;
    std::u32string decoded;
  } cases[] = {
      {"A\xD0\x96z", U"A\u0416z"},
      {"\xE2\x82\xAC", U"\u20AC"},
      {"\xF0\x9F\x99\x82", U"\U0001F642"},
      {"\xC3", U"\uFFFD"},                      // cut off
      {"\xE2\x82", U"\uFFFD\uFFFD"},            // cut off, then a stray continuation byte
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a UTF-16 surrogate
      {"\x80x", U"\uFFFDx"},
      {"\xFF", U"\uFFFD"},
  };
  for (const Case& c : cases) {
    std::u32string out;
    // DecodeUtf8 moves i forward itself; it must consume at least one byte even on bad input, or
    // this loop would not end.
    for (size_t i = 0; i < c.bytes.size();) out += engine::render::DecodeUtf8(c.bytes, i);
    EXPECT_EQ(out, c.decoded) << testing::PrintToString(c.bytes);
  }
}
