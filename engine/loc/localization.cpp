/*
 * Looks up display texts by term, with a fallback language and then the term itself, and fills in
 * named parameters. The overload with parameters fetches the text first and then passes it through
 * ApplyParams.
 */
#include "engine/loc/localization.h"

#include "engine/core/frame_context.h"

namespace engine::loc {

std::string Localization::Get(std::string_view term) const {
  if (const std::string* text = terms_.Find(term, language_.Value())) return *text;
  if (const std::string* text = terms_.Find(term, kFallbackLanguage)) return *text;
  return std::string(term);
}

std::string Localization::Get(std::string_view term, const Params& params) const {
  return ApplyParams(Get(term), params);
}

std::string ApplyParams(std::string_view text, const Params& params) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('{', i);
    if (open == std::string_view::npos) break;
    size_t close = text.find('}', open + 1);
    if (close == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
    std::string_view name = text.substr(open + 1, close - open - 1);
    const std::string* value = nullptr;
    // The first pair with a matching name wins. An inserted value is not scanned again, so braces
    // inside it stay as they are.
    for (const auto& [n, v] : params) {
      if (n == name) {
        value = &v;
        break;
      }
    }
    if (value) {
      out += *value;
      i = close + 1;
    } else {
      out += '{';  // not ours: keep it and look for the next brace after it
      // Stepping past only the brace lets a later one match: "a {b {VALUE}" with VALUE = 3 gives
      // "a {b 3".
      i = open + 1;
    }
  }
  out.append(text.substr(i));
  return out;
}

}  // namespace engine::loc
