#pragma once
// The authored "_Root" scene with the game's own root scope, for the UI tests: the engine prepared and the
// scene built as the game does it, with two changes so a test drives the menu itself: the game-flow graph
// is left out, and the scope waits for the caller's Build (a test hands the save service its record
// first). So every registration they run is the game's.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/io/json_file.h"
#include "engine/io/scene_loader.h"
#include "game/boot.h"
#include "game/composition/game_lifetime_scope.h"

namespace test {

struct RootScene {
  engine::Scene& scene;
  game::GameLifetimeScope& scope;
};

inline RootScene LoadRootWithoutFlow(engine::Loop& loop) {
  game::PrepareEngine(loop, HC_ASSETS_DIR);
  const std::string file = HC_ASSETS_DIR "/scenes/_Root.json";
  nlohmann::json doc = engine::io::ReadJsonFile(file);
  auto strip = [](nlohmann::json& o) {
    if (!o.contains("components")) return;
    nlohmann::json& components = o["components"];
    for (auto it = components.begin(); it != components.end();) {
      if ((*it)["type"] == "GraphOwner") {
        it = components.erase(it);
        continue;
      }
      if ((*it)["type"] == "GameBehavior") (*it)["BehaviourTreeOwner"] = nullptr;
      if ((*it)["type"] == "GameLifetimeScope") (*it)["autoRun"] = false;
      ++it;
    }
  };
  for (nlohmann::json& object : doc["objects"]) {
    strip(object);
    if (object.contains("children"))
      for (nlohmann::json& child : object["children"]) strip(child);
  }
  engine::Scene& scene = loop.scenes().CreateScene("_Root");
  loop.context().Service<engine::io::SceneLoader>().Populate(scene, doc, file);
  auto* scope = scene.Find("GameLifetimeScope")->GetComponent<game::GameLifetimeScope>();
  return {scene, *scope};
}

}  // namespace test
