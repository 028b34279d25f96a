#pragma once
// The authored first level with its waves replaced, for tests and benchmarks that play waves of their own
// on its ground.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace test {

// The authored first level with its waves replaced: each wave is {move, [spawner, ...]}, a spawner named
// "<kind>@<cover point>" standing 4.5 m behind that point of the authored level.
struct WaveSpec {
  bool move;
  std::vector<std::string> spawners;
};

inline nlohmann::json LevelWithWaves(const std::vector<WaveSpec>& waves) {
  std::ifstream in(HC_ASSETS_DIR "/scenes/Level_1.json");
  nlohmann::json doc = nlohmann::json::parse(in);
  nlohmann::json covers;
  for (const nlohmann::json& o : doc["objects"])
    if (o["name"] == "Cover") covers = o["children"];
  nlohmann::json spawners = nlohmann::json::array();
  nlohmann::json wavesJson = nlohmann::json::array();
  for (size_t w = 0; w < waves.size(); ++w) {
    nlohmann::json list = nlohmann::json::array();
    for (size_t s = 0; s < waves[w].spawners.size(); ++s) {
      const std::string& spawner = waves[w].spawners[s];  // "<enemy kind>@<cover point>"
      const size_t at = spawner.find('@');
      const std::string kind = spawner.substr(0, at), point = spawner.substr(at + 1);
      nlohmann::json position;
      for (const nlohmann::json& c : covers)
        if (c["name"] == point) position = c["position"];
      const std::string name = "Wave_" + std::to_string(w) + "_" + std::to_string(s);
      position[2] = position[2].get<float>() + 4.5f;
      spawners.push_back({{"name", name},
                          {"position", position},
                          {"rotation", {{"euler", {0, 180, 0}}}},
                          {"components",
                           {{{"type", "EnemySpawner"},
                             {"EnemyType", kind},
                             {"StartWeapon", "Colt"},
                             {"CoverPoints", {"Cover/" + point}}}}}});
      list.push_back("Spawners/" + name);
    }
    wavesJson.push_back({{"MovePlayerToNextPoint", waves[w].move}, {"EnemiesSpawners", list}});
  }
  nlohmann::json objects = nlohmann::json::array();
  for (nlohmann::json& o : doc["objects"]) {
    if (o["name"] == "Enemies") continue;  // the authored spawners
    if (o.contains("components"))
      for (nlohmann::json& c : o["components"])
        if (c["type"] == "Level") c["EnemiesWavies"] = wavesJson;
    objects.push_back(std::move(o));
  }
  objects.push_back({{"name", "Spawners"}, {"children", spawners}});
  doc["objects"] = std::move(objects);
  return doc;
}

}  // namespace test
