#pragma once
#include <array>
#include <string_view>

namespace game {

// Names of the text parameters that localised texts insert ("Level {VALUE}").
enum class LocalizeParamsName : int {
  VALUE = 0,
  LEVEL = 1,
};

constexpr std::string_view ParamName(LocalizeParamsName name) {
  constexpr std::array<std::string_view, 2> names = {"VALUE", "LEVEL"};
  return names[static_cast<int>(name)];
}

}  // namespace game
