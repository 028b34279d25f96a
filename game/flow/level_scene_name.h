#pragma once
#include <string>

namespace game {

// "Level_1" for level 0: the scene of a 0-based level.
std::string LevelSceneName(int levelId);

// How many levels the build list holds: "Level_1", "Level_2", ... up to the first name that is missing.
int CountLevelScenes();

}  // namespace game
