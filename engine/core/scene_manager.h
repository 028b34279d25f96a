#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/io/scene_loader.h"

namespace engine {

// Progress of an asynchronous scene load or unload.
struct SceneOperation {
  float progress = 0;  // a load goes 0 → 0.45 → 0.9 over two frames, then 1 when activated
  bool isDone = false;
  std::string error;  // set when the scene file could not be loaded
};

enum class LoadMode { Single, Additive };

// Scenes by name from the build list; one active scene. Loads and unloads advance once a frame (Poll).
class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  // Reads the build list (a JSON array of scene names, in order) and remembers the scenes' folder.
  void LoadBuildList(const std::string& buildListPath);
  void SetBuildList(std::vector<std::string> names, std::string scenesDir);
  const std::vector<std::string>& buildList() const { return buildList_; }
  int BuildIndexOf(std::string_view name) const;  // -1 when not in the build list
  std::string ScenePath(std::string_view name) const;

  io::SceneLoader& loader() { return *loader_; }

  // An empty scene outside the build list (tests, tools). Becomes active when none is.
  Scene& CreateScene(std::string name);

  // Additive load. Throws std::invalid_argument (and changes nothing) for a name not in the build list.
  // The new scene's components have run Awake and Start before `done` is called.
  std::shared_ptr<const SceneOperation> LoadSceneAsync(std::string_view name,
                                                       LoadMode mode = LoadMode::Additive,
                                                       std::function<void(Scene&)> done = {});
  // Loads now, replacing every loaded scene (start-up). Throws on a bad name or file.
  Scene& LoadSceneNow(std::string_view name);
  std::shared_ptr<const SceneOperation> UnloadSceneAsync(Scene& scene, std::function<void()> done = {});

  Scene* activeScene() const;
  bool SetActiveScene(Scene& scene);
  Scene* GetSceneByName(std::string_view name) const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene& GetSceneAt(int i) const { return *scenes_.at(i); }
  bool busy() const { return !pending_.empty(); }

  void Poll();
  void UnloadAllNow();

 private:
  struct Pending;
  Scene& Activate(const std::string& name, const nlohmann::json& doc, const std::string& path);
  void Remove(Scene& scene);

  std::vector<std::string> buildList_;
  std::string scenesDir_;
  std::unique_ptr<io::SceneLoader> loader_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  std::vector<std::unique_ptr<Pending>> pending_;
};

}  // namespace engine
