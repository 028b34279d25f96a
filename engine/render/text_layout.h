#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/render/utf8.h"

namespace engine::render {

// One line of a text: the bytes [begin, end) and their width.
struct TextLine {
  size_t begin = 0, end = 0;
  float width = 0;
};

// Splits UTF-8 text into lines: at '\n', and, when `wrapWidth` > 0, before the word that would run past it
// (a word longer than a whole line breaks where it must). The space a line wraps at belongs to no line.
// `advance(char32_t)` gives a code point's width. Both backends measure and draw through this, so what
// the layout measured is what gets drawn.
template <class Advance>
void BreakLines(std::string_view text, float wrapWidth, Advance&& advance, std::vector<TextLine>& out) {
  out.clear();
  constexpr size_t kNone = static_cast<size_t>(-1);
  size_t lineStart = 0;
  float width = 0;
  size_t lastSpace = kNone;
  float widthBeforeSpace = 0, widthThroughSpace = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t at = i;
    const char32_t cp = DecodeUtf8(text, i);
    if (cp == U'\n') {
      out.push_back({lineStart, at, width});
      lineStart = i;
      width = 0;
      lastSpace = kNone;
      continue;
    }
    const float a = advance(cp);
    if (wrapWidth > 0 && width + a > wrapWidth && at > lineStart) {
      if (cp == U' ') {
        out.push_back({lineStart, at, width});
        lineStart = i;
        width = 0;
        lastSpace = kNone;
        continue;
      }
      if (lastSpace != kNone) {
        out.push_back({lineStart, lastSpace, widthBeforeSpace});
        lineStart = lastSpace + 1;
        width -= widthThroughSpace;
        lastSpace = kNone;
      }
      if (width > 0 && width + a > wrapWidth) {
        out.push_back({lineStart, at, width});
        lineStart = at;
        width = 0;
      }
    }
    if (cp == U' ') {
      lastSpace = at;
      widthBeforeSpace = width;
      widthThroughSpace = width + a;
    }
    width += a;
  }
  out.push_back({lineStart, text.size(), width});
}

}  // namespace engine::render
