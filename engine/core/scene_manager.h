#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

// Where scene files come from. The scene manager knows scenes by name and path only; engine/io installs
// the source that reads and builds JSON files (io::SceneLoader, a frame-context service that installs
// itself when it is made).
class SceneSource {
 public:
  // A scene file that has been read but not built.
  class File {
   public:
    virtual ~File() = default;
  };
  virtual ~SceneSource() = default;
  // The scene names of a build list file, in order. Throws on a bad file.
  virtual std::vector<std::string> ReadBuildList(const std::string& path) = 0;
  // Throws when the file cannot be read or parsed, naming it.
  virtual std::unique_ptr<File> Read(const std::string& path) = 0;
  // Builds the file's objects in `scene`; on a bad file throws and leaves nothing in the scene.
  virtual void Populate(Scene& scene, const File& file, const std::string& path) = 0;
};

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

  // Borrowed; it must outlive every load. Loads and the build list need one.
  void SetSource(SceneSource* source) { source_ = source; }
  bool hasSource() const { return source_ != nullptr; }

  // Reads the build list (a JSON array of scene names, in order) and remembers the scenes' folder.
  void LoadBuildList(const std::string& buildListPath);
  void SetBuildList(std::vector<std::string> names, std::string scenesDir);
  const std::vector<std::string>& buildList() const { return buildList_; }
  int BuildIndexOf(std::string_view name) const;  // -1 when not in the build list
  std::string ScenePath(std::string_view name) const;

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
  SceneSource& source() const;
  Scene& Activate(const std::string& name, const SceneSource::File& file, const std::string& path);
  void Remove(Scene& scene);

  std::vector<std::string> buildList_;
  std::string scenesDir_;
  SceneSource* source_ = nullptr;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  std::vector<std::unique_ptr<Pending>> pending_;
};

}  // namespace engine
