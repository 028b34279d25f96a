/*
 * Maps 0-based level numbers to scene names and counts the levels by probing those names.
 */
#include "game/flow/level_scene_name.h"

#include <cstdint>
#include <limits>

#include "game/tools/game_extensions.h"

namespace game {

std::string LevelSceneName(int levelId) {
  // Widened before the addition, so the largest int cannot overflow.
  return "Level_" + std::to_string(static_cast<int64_t>(levelId) + 1);
}

int CountLevelScenes() {
  int count = 0;
  // With "Level_1", "Level_2" and "Level_4" present, the count is 2.
  while (count < std::numeric_limits<int>::max() && GameExtensions::IsSceneExists(LevelSceneName(count)))
    ++count;
  return count;
}

}  // namespace game
