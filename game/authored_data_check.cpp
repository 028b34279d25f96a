/*
 * Gathers the faults of authored scenes, graphs, save records and configurations as lines of text.
 * The configurations load first, because the level check takes the enemies from them and the
 * record check its weapon limits. A LoadError thrown inside Check::Guard ends only that step, so
 * one bad file does not hide the problems of the next. Level scenes are built as real objects,
 * asleep, while the root scene is only walked as JSON by the Visit functions, which hand each
 * component entry to a callback.
 */
#include "game/authored_data_check.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/graph/graph_check.h"
#include "engine/io/json_file.h"
#include "engine/io/load_error.h"
#include "engine/io/scene_loader.h"
#include "game/data/configs/configs.h"
#include "game/flow/level.h"
#include "game/flow/level_check.h"
#include "game/flow/level_scene_name.h"
#include "game/services/save_feature.h"
#include "game/tools/game_extensions.h"

namespace game {

namespace {

using engine::io::Reader;
using ComponentVisitor = std::function<void(const Reader& component)>;

void VisitObject(const Reader& object, const ComponentVisitor& visit, int templateDepth);

// Every component entry of a list of object entries, placed templates included.
void VisitObjects(const Reader& list, const ComponentVisitor& visit, int templateDepth) {
  // A value of the wrong shape is passed over without a problem line, because this walk only
  // collects.
  if (!list.IsArray()) return;
  for (size_t i = 0; i < list.size(); ++i) VisitObject(list.At(i), visit, templateDepth);
}

void VisitObject(const Reader& object, const ComponentVisitor& visit, int templateDepth) {
  if (!object.IsObject()) return;
  // The depth grows only when a template is entered, not for children, and the walk starts at 0,
  // so at most 16 templates are opened inside one another. Without the limit, a template that
  // places itself would recurse without end.
  if (object.Has("template") && object.Child("template").json().is_string() && templateDepth < 16) {
    const std::string file = engine::Frame().assets.Resolve(object.Child("template").As<std::string>());
    // An unreadable template throws through the whole walk to the caller's Guard, so entries after
    // it are not visited.
    const nlohmann::json doc = engine::io::ReadJsonFile(file);
    const Reader placed(doc, file);
    if (placed.IsObject() && placed.Has("object"))
      VisitObject(placed.Child("object"), visit, templateDepth + 1);
  }
  // The object's own components come after those of its template, and its children come last.
  if (object.Has("components")) {
    const Reader components = object.Child("components");
    if (components.IsArray())
      for (size_t i = 0; i < components.size(); ++i)
        if (components.At(i).IsObject()) visit(components.At(i));
  }
  if (object.Has("children")) VisitObjects(object.Child("children"), visit, templateDepth);
}

bool IsComponent(const Reader& component, std::string_view type) {
  // Compared as JSON, so a "type" that is not a string is simply unequal and does not throw.
  return component.Has("type") && component.Child("type").json() == type;
}

struct Check {
  std::vector<std::string> problems;
  // A problem found here; those the config loader found were logged by it already.
  void Add(std::string line, bool logged = false) {
    if (!logged) engine::log::Error("{}", line);
    // The move comes last, since the logger above still needs the text.
    problems.push_back(std::move(line));
  }
  // Runs `step`, turning an unreadable file into a problem.
  void Guard(const std::function<void()>& step) {
    // Problems added before the throw are kept. Exceptions of other types pass through to the
    // caller.
    try {
      step();
    } catch (const engine::io::LoadError& e) {
      Add(e.what());
    }
  }
};

void CheckLevels(Check& check, engine::Loop& loop, const AllEnemiesConfig* enemies) {
  engine::SceneManager& scenes = loop.scenes();
  if (!GameExtensions::IsSceneExists(LevelSceneName(0)))
    check.Add(scenes.ScenePath("build") + ": the build list holds no \"" + LevelSceneName(0) + "\"");
  for (const std::string& name : scenes.buildList()) {
    // The root scene is not built here; CheckRootScene reads its file instead.
    if (name == Level::kRootSceneName) continue;
    const std::string file = scenes.ScenePath(name);
    check.Guard([&] {
      const nlohmann::json doc = engine::io::ReadJsonFile(file);
      // A scene of its own, outside the build list, whose objects never wake: the check reads the fields
      // and references, and no level builds its navigation or boots the root from here.
      engine::Scene& scene = scenes.CreateScene(name);
      loop.context().Service<engine::io::SceneLoader>().PopulateAsleep(scene, doc, file);
      for (std::string& line : CheckLevelScene(scene, enemies, file)) check.Add(std::move(line));
    });
    // Stands outside the guarded step so that it also runs after a refused file, and the next
    // level starts with no scene loaded.
    scenes.UnloadAllNow();
  }
}

// The root scene's blackboards are the global variables that graphs may bind to; its SaveFeature names
// the authored save records.
void CheckRootScene(Check& check, engine::Loop& loop, const Configs& configs) {
  const std::string file = loop.scenes().ScenePath(Level::kRootSceneName);
  // Filled by the visitor below, then shared with the graph check as the global variables.
  auto global = std::make_shared<engine::graph::Variables>();
  std::vector<std::string> records;  // the record files it names
  nlohmann::json doc;
  check.Guard([&] {
    doc = engine::io::ReadJsonFile(file);
    const Reader root(doc, file);
    if (!root.IsObject() || !root.Has("objects")) return;  // loading the root scene reports that
    VisitObjects(
        root.Child("objects"),
        [&](const Reader& component) {
          if (IsComponent(component, "Blackboard") && component.Has("variables"))
            engine::graph::Read(component.Child("variables"), *global);
          if (IsComponent(component, "SaveFeature"))
            for (const char* key : {"_saveData", "_defaultSaveData"})
              if (component.Has(key) && component.Child(key).json().is_string()) {
                std::string record = engine::Frame().assets.Resolve(component.Child(key).As<std::string>());
                // Compared after Resolve, so two keys that lead to the same path have that record
                // checked once.
                if (std::find(records.begin(), records.end(), record) == records.end())
                  records.push_back(record);
              }
        },
        0);
  });

  // Runs even if the step above failed, with the variables read up to that point.
  for (std::string& line : engine::graph::CheckGraphFiles("graphs", global)) check.Add(std::move(line));

  // Without a weapons configuration the limits stay at their defaults, and only the level count is
  // set.
  SaveLimits limits = configs.allWeapons ? LimitsFrom(*configs.allWeapons) : SaveLimits{};
  limits.levelCount = CountLevelScenes();
  for (const std::string& recordFile : records) {
    check.Guard([&] {
      const std::unique_ptr<SaveData> record = LoadAuthoredSaveData(recordFile);
      for (std::string& line : CheckSaveData(*record, limits, recordFile)) check.Add(std::move(line));
      const auto& bought = record->PlayerSaveData.BoughtWeapons.ListData;
      // IsDefined must be asked first, because the name is used as an index into weaponLevels. A
      // count of 0 there means the weapon has no configuration; for the third entry the line names
      // ListData/2/Name.
      for (size_t i = 0; i < bought.size(); ++i)
        if (IsDefined(bought[i]->Name) && limits.weaponLevels[static_cast<size_t>(bought[i]->Name)] == 0)
          check.Add(recordFile + ": /PlayerSaveData/BoughtWeapons/ListData/" + std::to_string(i) +
                    "/Name: no weapon configuration for " + std::string(EnumName(bought[i]->Name)));
    });
  }
}

}  // namespace

std::vector<std::string> CheckAuthoredData(engine::Loop& loop) {
  // CheckLevels unloads every scene after each level, so a scene loaded earlier would be lost.
  assert(loop.scenes().sceneCount() == 0 && "the check runs before any scene is loaded");
  Check check;
  Configs configs;
  check.Guard([&] {
    configs = LoadConfigs(loop.context().assets.root().string());
    // Passed as already logged, so each of these lines reaches the log once but still counts as a
    // problem.
    for (std::string& line : configs.errors) check.Add(std::move(line), true);
  });
  // If LoadConfigs threw, `configs` is still as constructed and the enemies pointer is null.
  CheckLevels(check, loop, configs.allEnemies.get());
  CheckRootScene(check, loop, configs);
  // A member of a local is not moved implicitly on return, so without std::move the list would be
  // copied.
  return std::move(check.problems);
}

}  // namespace game
