#pragma once
// A table case's sentence as a test name: "arrived, then stopped" → "arrived_then_stopped".
#include <cctype>
#include <string>
#include <string_view>

namespace test {

inline std::string CaseName(std::string_view sentence) {
  std::string name;
  for (const char c : sentence) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

}  // namespace test
