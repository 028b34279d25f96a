#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

class Level;
struct AllEnemiesConfig;

// What a loaded level breaks of the game's assumptions, one line each, "<file>: <field>: <problem>":
// references left unset, no wave, a wave without spawners, a cover route too short for its character, an
// enemy kind without a configuration (checked only when `enemies` is given). Empty when the level fits.
std::vector<std::string> CheckLevel(const Level& level, const AllEnemiesConfig* enemies,
                                    std::string_view file);

// The same for a whole level scene, which must also hold exactly one Level and one LevelLifetimeScope
// that names that Level and does not build itself.
std::vector<std::string> CheckLevelScene(const engine::Scene& scene, const AllEnemiesConfig* enemies,
                                         std::string_view file);

}  // namespace game
