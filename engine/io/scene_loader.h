#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/io/component_registry.h"

namespace engine::io {

// Builds objects from scene and template files:
//   {"objects": [{"name": "A", "active": true, "layer": "Default", "position": [0,0,0],
//                 "rotation": [0,0,0,1] | {"euler": [0,90,0]}, "scale": [1,1,1],
//                 "components": [{"type": "Foo", "speed": 2, "target": "A/B"}], "children": [...]}],
//    "inject": ["A", "A/B"]}
// A template file holds one object under "object" instead of "objects". References are paths from the
// file's top level. An object entry may place a template instead: {"template": "templates/x.json",
// "name": ..., "active": ..., "position": ..., "components": [...], "children": [...]} builds the
// template's object there (its references resolve inside it), overrides the root's name, flags and pose,
// adds the extra components and children, and joins the template's inject list to the file's. The entry's
// "fields": {"Type": {"field": ...}} reads fields over the root's (first) component of each type, its
// references from the placing file's top level: a template of shared objects wired to the scene's own.
// Objects nest at most kMaxObjectDepth deep in one file. Every error names the file and the JSON path and
// leaves nothing half-built.
// A frame-context service (Frame().Service<io::SceneLoader>()): made, it becomes the scene manager's source
// of scene files for the life of the context.
class SceneLoader final : public SceneSource {
 public:
  // Our deepest character nests 8 objects; building and freeing a tree costs stack per level.
  static constexpr int kMaxObjectDepth = 64;

  SceneLoader();
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  ComponentRegistry& registry() { return registry_; }
  // A relative template path under the frame's assets folder.
  std::string ResolvePath(const std::string& path) const;

  // Creates the document's objects in `scene`, resolves references, fills the inject list, then runs
  // Awake/OnEnable. On error nothing stays in the scene.
  void Populate(Scene& scene, const nlohmann::json& doc, const std::string& file);
  // The same, but the objects stay asleep: no Awake, OnEnable or Start runs while they live, so nothing
  // registers anywhere or builds anything. For reading what a file holds; clear the scene afterwards.
  void PopulateAsleep(Scene& scene, const nlohmann::json& doc, const std::string& file);

  // The scene manager's side: a build list is a JSON array of scene names; a scene file a document.
  std::vector<std::string> ReadBuildList(const std::string& path) override;
  std::unique_ptr<File> Read(const std::string& path) override;
  void Populate(Scene& scene, const File& file, const std::string& path) override;

  struct Instance {
    Object* root = nullptr;
    std::vector<Ref<Object>> inject;
  };
  // Instantiates a template file under `parent` (or at the top of `scene`). Parsed files are cached.
  Instance Instantiate(const std::string& templatePath, Scene& scene, Transform* parent = nullptr);
  // A template document already parsed, at the top of `scene`, asleep as PopulateAsleep leaves a file.
  Instance InstantiateAsleep(const nlohmann::json& doc, const std::string& file, Scene& scene);

 private:
  struct BuildState {
    Scene& scene;
    std::vector<Object*> created;
    std::vector<Ref<Object>>* inject;
    int templateDepth = 0;
    int objectDepth = 0;  // children below the file's top level, placed templates' objects included
  };
  Object& Build(BuildState& st, Transform* parent, const Reader& r);
  Object& BuildTemplate(BuildState& st, Transform* parent, const Reader& r);
  void ApplyEntry(BuildState& st, Object& obj, const Reader& r);
  void SetFields(Object& root, const Reader& fields);
  std::shared_ptr<const nlohmann::json> Template(const std::string& fullPath);
  Instance Place(const nlohmann::json& doc, const std::string& file, Scene& scene, Transform* parent,
                 bool wake);
  void ReadInjectList(const Reader& doc, LoadContext& ctx, std::vector<Ref<Object>>& out);
  void Fill(Scene& scene, const nlohmann::json& doc, const std::string& file, bool wake);
  ComponentRegistry registry_;
  std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> templates_;
};

}  // namespace engine::io
