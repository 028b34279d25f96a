#pragma once
#include <string>

#include "game/data/types/enum_info.h"

namespace game {

// Scenes that LevelsFactory::CreateSceneByType loads by the member's name. No scene has one yet.
enum class SceneName : int {};

template <>
struct EnumInfo<SceneName> {
  static constexpr std::string_view type = "SceneName";
  static constexpr std::array<std::string_view, 0> names = {};
};

// The member's name; the number for a value that no member has.
inline std::string SceneNameText(SceneName sceneName) {
  const std::string_view name = EnumName(sceneName);
  return name.empty() ? std::to_string(static_cast<int>(sceneName)) : std::string(name);
}

}  // namespace game
