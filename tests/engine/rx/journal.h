#pragma once
// What the reactive tests record: one string per callback, "<tag><value>".
#include <string>
#include <string_view>
#include <vector>

namespace test {

using Journal = std::vector<std::string>;

// Built by appending: prepending a literal to a temporary string trips a false -Wrestrict in GCC 12 -O3.
inline std::string Tagged(std::string_view tag, long long n) {
  std::string s(tag);
  s += std::to_string(n);
  return s;
}

}  // namespace test
