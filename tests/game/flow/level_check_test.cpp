/*
 * Runs game::CheckLevelScene on a small level that passes, and then on variants that are each
 * broken in one way. Check() parses the mini level anew, lets the caller edit the JSON, populates
 * a scene from it and returns the reported problems. The document and the loop are new for each
 * call, so an edit cannot leak into another case. Expected reports are compared as complete lists,
 * so an edit that causes a second report fails its case too.
 */
#include "game/flow/level_check.h"
#include "engine/io/scene_loader.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "game/data/configs/all_enemies_config.h"
#include "tests/game/flow/level_world.h"

namespace {

using nlohmann::json;

// The mini level's components, by object name and component type.
json& Component(json& doc, const std::string& object, const std::string& type) {
  // The result is a reference into `doc`, so assigning to it, appending to it or erasing from it
  // changes the document that gets loaded. A name that matches nothing ends in the throw, so a
  // misspelt case cannot pass by editing nothing.
  for (json& o : doc["objects"])
    if (o["name"] == object)
      for (json& c : o["components"])
        if (c["type"] == type) return c;
  throw std::out_of_range(object + " has no " + type);
}

std::vector<std::string> Check(const std::function<void(json&)>& edit) {
  json doc = json::parse(test::MiniLevels::Scene());
  edit(doc);
  engine::Loop loop;
  // The registry must know the component types before Populate creates them, and the asset root
  // must be set because the mini level names its configuration by a relative path.
  test::RegisterLevelComponents(loop.context().Service<engine::io::SceneLoader>().registry());
  loop.context().assets.SetRoot(HC_ASSETS_DIR);
  loop.scenes().CreateScene("_Root");
  engine::Scene& scene = loop.scenes().CreateScene("Level_7");
  // The document is already in memory; the file name given here and to the check is only a label,
  // the one that starts the expected reports.
  loop.context().Service<engine::io::SceneLoader>().Populate(scene, doc, "Level_7.json");
  game::AllEnemiesConfig enemies;
  auto gangster = std::make_shared<game::EnemyConfig>();
  gangster->Type = game::EnemyType::Gangster_1;
  // Gangster_1 is the mini level's only enemy type and the only one configured, so changing a
  // spawner to any other type leaves it without a configuration.
  enemies.EnemeisConfigs = {gangster};
  return game::CheckLevelScene(scene, &enemies, "Level_7.json");
}

// This is the baseline for the cases below: since the unedited level reports nothing, a report
// there comes from the edit.
TEST(LevelCheck, AFittingLevelHasNothingToReport) {
  EXPECT_TRUE(Check([](json&) {}).empty());
}

TEST(LevelCheck, NamesTheFileAndFieldOfWhatBreaksTheGame) {
  const struct {
    const char* what;
    std::function<void(json&)> edit;
    const char* report;
  } cases[] = {
      {"no wave", [](json& d) { Component(d, "Level", "Level")["EnemiesWavies"] = json::array(); },
       "Level_7.json: Level.EnemiesWavies: the level has no wave"},
      {"an empty wave",
       [](json& d) {
         // The mini level already has one wave, so the appended one has index 1, as the report
         // says.
         Component(d, "Level", "Level")["EnemiesWavies"].push_back({{"EnemiesSpawners", json::array()}});
       },
       "Level_7.json: Level.EnemiesWavies[1].EnemiesSpawners: the wave has no spawner"},
      {"an enemy route without a point",
       [](json& d) { Component(d, "Enemy", "EnemySpawner")["CoverPoints"] = json::array(); },
       "Level_7.json: Enemy (EnemySpawner).CoverPoints: the route has 0 point(s) and needs 1"},
      {"a player route shorter than the moves",
       [](json& d) {
         // The new wave reuses the existing spawner, so its enemies raise no report. Its move
         // needs a second player point, but the route holds only P1: 1 present, 2 needed.
         Component(d, "Level", "Level")["EnemiesWavies"].push_back(
             {{"MovePlayerToNextPoint", true}, {"EnemiesSpawners", {"Enemy"}}});
       },
       "Level_7.json: PlayerSpawner (PlayerSpawner).CoverPoints: the route has 1 point(s) and needs 2"},
      {"a missing enemy configuration",
       [](json& d) { Component(d, "Enemy", "EnemySpawner")["EnemyType"] = "Police_1"; },
       "Level_7.json: Enemy (EnemySpawner).EnemyType: no enemy configuration for 'Police_1'"},
      {"an unset camera", [](json& d) { Component(d, "Level", "Level").erase("Camera"); },
       "Level_7.json: Level.Camera: not set"},
      {"an unset player camera",
       [](json& d) { Component(d, "PlayerSpawner", "PlayerSpawner").erase("RightAimCamera"); },
       "Level_7.json: PlayerSpawner (PlayerSpawner).RightAimCamera: not set"},
      {"a level scope that builds itself",
       [](json& d) { Component(d, "Level", "LevelLifetimeScope")["autoRun"] = true; },
       "Level_7.json: Level (LevelLifetimeScope).autoRun: the level scope must not build itself"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> problems = Check(c.edit);
    EXPECT_EQ(problems, std::vector<std::string>{c.report}) << c.what;
  }
}

// The player's first point already serves the first wave, so only moves on later waves lengthen
// the route. One wave with the flag set still needs one point, which the mini level has.
TEST(LevelCheck, AMoveOnTheFirstWaveNeedsNoExtraPoint) {
  EXPECT_TRUE(Check([](json& d) {
                Component(d, "Level", "Level")["EnemiesWavies"][0]["MovePlayerToNextPoint"] = true;
              }).empty());
}

}  // namespace
