/*
 * Inspects a loaded level and collects its problems as lines of text instead of stopping at the
 * first. CheckLevelScene counts the Level and scope components, then runs CheckLevel on each Level
 * found; CheckLevel tests the plain fields itself and leaves the player's spawner and the waves to
 * CheckPlayer and CheckWaves. Both measure cover routes with CheckRoute, and the findings gather
 * in a Report. LevelsFactory::Ready stops the game when the list is not empty.
 */
#include "game/flow/level_check.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/data/configs/all_enemies_config.h"
#include "game/flow/level.h"
#include "game/flow/level_lifetime_scope.h"

namespace game {

namespace {

// "Enemies/Wave_2/Spawner_1": the object's path from the top of its scene.
std::string PathOf(const engine::Object& object) {
  // Built from the object upwards, each parent's name put in front, until a transform has no
  // parent.
  std::string path = object.name();
  for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->object().name() + "/" + path;
  return path;
}

// `file` is only a view, so the caller's text must outlive the report; the finished lines hold
// their own copy.
struct Report {
  std::string_view file;
  std::vector<std::string> lines;
  void Add(const std::string& field, const std::string& problem) {
    lines.push_back(std::string(file) + ": " + field + ": " + problem);
  }
};

// Points the character is moved on past the first one: every wave after the first that asks for it.
int PlayerMoves(const Level& level) {
  // Flags of true, true, false, true give 2: the loop starts at the second wave.
  int moves = 0;
  for (size_t i = 1; i < level.EnemiesWavies.size(); ++i)
    if (level.EnemiesWavies[i].MovePlayerToNextPoint) ++moves;
  return moves;
}

// Unset entries are reported one by one yet still count towards the length: a route of two entries
// with one unset meets a need of 2 but gets a line for the gap.
void CheckRoute(Report& report, const std::string& owner, const CharacterSpawner& spawner, size_t needed) {
  for (size_t i = 0; i < spawner.CoverPoints.size(); ++i)
    if (!spawner.CoverPoints[i])
      report.Add(owner + ".CoverPoints[" + std::to_string(i) + "]", "names no cover point");
  if (spawner.CoverPoints.size() < needed)
    report.Add(owner + ".CoverPoints", "the route has " + std::to_string(spawner.CoverPoints.size()) +
                                           " point(s) and needs " + std::to_string(needed));
}

void CheckPlayer(Report& report, const Level& level) {
  const PlayerSpawner* spawner = level.PlayerSpawner.Get();
  // CheckLevel has already reported the missing spawner.
  if (!spawner) return;
  const std::string owner = PathOf(spawner->object()) + " (PlayerSpawner)";
  // Field names paired with the addresses of the spawner's references, so that one loop can test
  // them and name the unset one.
  const std::pair<const char*, const engine::Ref<engine::VirtualCamera>*> cameras[] = {
      {"MainCamera", &spawner->MainCamera},           {"LeftIdleCamera", &spawner->LeftIdleCamera},
      {"RightIdleCamera", &spawner->RightIdleCamera}, {"LeftAimCamera", &spawner->LeftAimCamera},
      {"RightAimCamera", &spawner->RightAimCamera},
  };
  for (const auto& [field, camera] : cameras)
    if (!*camera) report.Add(owner + "." + field, "not set");
  // One point to start at and one more for every move between waves.
  CheckRoute(report, owner, *spawner, static_cast<size_t>(PlayerMoves(level)) + 1);
}

void CheckWaves(Report& report, const Level& level, const AllEnemiesConfig* enemies) {
  if (level.EnemiesWavies.empty()) {
    report.Add("Level.EnemiesWavies", "the level has no wave");
    return;
  }
  for (size_t w = 0; w < level.EnemiesWavies.size(); ++w) {
    const std::string field = "Level.EnemiesWavies[" + std::to_string(w) + "].EnemiesSpawners";
    const EnemyWave& wave = level.EnemiesWavies[w];
    // Waves advance only when an enemy dies, so an empty wave would stall the level.
    if (wave.EnemiesSpawners.empty()) report.Add(field, "the wave has no spawner");
    for (size_t s = 0; s < wave.EnemiesSpawners.size(); ++s) {
      const EnemySpawner* spawner = wave.EnemiesSpawners[s].Get();
      if (!spawner) {
        // Reported and passed over before anything reads through it; the later spawners are still
        // checked.
        report.Add(field + "[" + std::to_string(s) + "]", "names no enemy spawner");
        continue;
      }
      const std::string owner = PathOf(spawner->object()) + " (EnemySpawner)";
      // An enemy needs a single point; unlike the player's route, its need does not grow with the
      // waves.
      CheckRoute(report, owner, *spawner, 1);
      if (enemies && !enemies->GetEnemyConfig(spawner->EnemyType))
        report.Add(owner + ".EnemyType",
                   "no enemy configuration for '" + std::string(EnumName(spawner->EnemyType)) + "'");
    }
  }
}

}  // namespace

std::vector<std::string> CheckLevel(const Level& level, const AllEnemiesConfig* enemies,
                                    std::string_view file) {
  Report report{file, {}};
  if (!level.Camera) report.Add("Level.Camera", "not set");
  if (!level.VirtualCamera) report.Add("Level.VirtualCamera", "not set");
  if (!level.AllCharactersContainer) report.Add("Level.AllCharactersContainer", "not set");
  if (!level.PreviewPlayerSpawnPoint) report.Add("Level.PreviewPlayerSpawnPoint", "not set");
  if (!level.PlayerSpawner) report.Add("Level.PlayerSpawner", "not set");
  if (level.ConfigPath.empty()) report.Add("Level.Config", "not set");
  // A level starting at 1 would never spawn its first wave.
  if (level.CurrentWave != 0) report.Add("Level.CurrentWave", "must start at 0");
  CheckPlayer(report, level);
  CheckWaves(report, level, enemies);
  // The move is spelled out because returning a member of a local object would otherwise copy the
  // vector.
  return std::move(report.lines);
}

std::vector<std::string> CheckLevelScene(const engine::Scene& scene, const AllEnemiesConfig* enemies,
                                         std::string_view file) {
  std::vector<Level*> levels;
  std::vector<LevelLifetimeScope*> scopes;
  for (engine::Object* root : scene.rootObjects()) {
    root->GetComponentsInChildren(levels, true);
    root->GetComponentsInChildren(scopes, true);
  }
  Report report{file, {}};
  if (levels.size() != 1)
    report.Add("Level", "the scene holds " + std::to_string(levels.size()) + " Level components, not 1");
  if (scopes.size() != 1)
    report.Add("LevelLifetimeScope",
               "the scene holds " + std::to_string(scopes.size()) + " LevelLifetimeScope components, not 1");
  for (const LevelLifetimeScope* scope : scopes) {
    const std::string owner = PathOf(scope->object()) + " (LevelLifetimeScope)";
    // Compared only when there is a single Level; with none or several there is no one right
    // target, and the count is already reported.
    if (levels.size() == 1 && scope->_level.Get() != levels.front())
      report.Add(owner + "._level", "does not name the scene's Level");
    // The loader builds it once the scene is ready; one that built itself would do so mid-load.
    if (scope->autoRun) report.Add(owner + ".autoRun", "the level scope must not build itself");
  }
  // Even when the count is wrong, each Level found gets its full check, its lines following those
  // about the scene.
  for (const Level* level : levels)
    for (std::string& line : CheckLevel(*level, enemies, file)) report.lines.push_back(std::move(line));
  return std::move(report.lines);
}

}  // namespace game
