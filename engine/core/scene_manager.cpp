/*
 * Owns the loaded scenes, tracks the active one and queues loads and unloads that Poll advances. A
 * request records its frame and is first worked on in a later one; a load then reads the file,
 * waits a step and builds the scene through the installed SceneSource. Immediate and queued loads
 * meet in Activate, and unloading goes through Remove, which also picks a new active scene.
 * Callers watch a shared SceneOperation that can outlive its queue entry.
 */
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"

namespace engine {

struct SceneManager::Pending {
  enum class Kind { Load, Unload } kind;
  std::string name;
  LoadMode mode = LoadMode::Additive;
  // A Ref, so an unload whose scene has already gone when Poll reaches it still completes.
  Ref<Scene> target;  // unload
  std::shared_ptr<SceneOperation> op = std::make_shared<SceneOperation>();
  std::function<void(Scene&)> loaded;
  std::function<void()> unloaded;
  int64_t startFrame = 0;
  int stage = 0;
  std::unique_ptr<SceneSource::File> file;
};

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() { UnloadAllNow(); }

SceneSource& SceneManager::source() const {
  if (!source_) throw std::logic_error("no scene source: the JSON scene loader is not set up");
  return *source_;
}

void SceneManager::LoadBuildList(const std::string& buildListPath) {
  std::vector<std::string> names = source().ReadBuildList(buildListPath);
  // "data/scenes/list.json" gives "data/scenes/"; without a slash, npos + 1 wraps to 0 and the
  // folder is empty.
  std::string dir = buildListPath.substr(0, buildListPath.find_last_of('/') + 1);
  SetBuildList(std::move(names), dir);
}

void SceneManager::SetBuildList(std::vector<std::string> names, std::string scenesDir) {
  buildList_ = std::move(names);
  scenesDir_ = std::move(scenesDir);
  if (!scenesDir_.empty() && scenesDir_.back() != '/') scenesDir_ += '/';
}

int SceneManager::BuildIndexOf(std::string_view name) const {
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

std::string SceneManager::ScenePath(std::string_view name) const {
  return scenesDir_ + std::string(name) + ".json";
}

Scene& SceneManager::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), -1));
  if (!active_) active_ = scenes_.back().get();
  return *scenes_.back();
}

std::shared_ptr<const SceneOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadMode mode,
                                                                   std::function<void(Scene&)> done) {
  if (BuildIndexOf(name) < 0)
    throw std::invalid_argument("scene '" + std::string(name) + "' is not in the build list");
  auto p = std::make_unique<Pending>();
  p->kind = Pending::Kind::Load;
  p->name = std::string(name);
  p->mode = mode;
  p->loaded = std::move(done);
  // Requested in frame 10 and polled once a frame, a load reads its file in 11, reaches 0.9 in 12
  // and activates in 13.
  p->startFrame = Frame().time.frameCount;
  std::shared_ptr<const SceneOperation> op = p->op;
  pending_.push_back(std::move(p));
  return op;
}

Scene& SceneManager::LoadSceneNow(std::string_view name) {
  if (BuildIndexOf(name) < 0)
    throw std::invalid_argument("scene '" + std::string(name) + "' is not in the build list");
  std::string path = ScenePath(name);
  // Read before unloading, so a missing or unparsable file throws with the current scenes still
  // loaded.
  std::unique_ptr<SceneSource::File> file = source().Read(path);
  UnloadAllNow();
  Scene& scene = Activate(std::string(name), *file, path);
  active_ = &scene;
  return scene;
}

std::shared_ptr<const SceneOperation> SceneManager::UnloadSceneAsync(Scene& scene,
                                                                     std::function<void()> done) {
  auto p = std::make_unique<Pending>();
  p->kind = Pending::Kind::Unload;
  p->name = scene.name();
  p->target = &scene;
  p->unloaded = std::move(done);
  p->startFrame = Frame().time.frameCount;
  std::shared_ptr<const SceneOperation> op = p->op;
  pending_.push_back(std::move(p));
  return op;
}

Scene* SceneManager::activeScene() const { return active_; }

bool SceneManager::SetActiveScene(Scene& scene) {
  for (auto& s : scenes_)
    if (s.get() == &scene) {
      active_ = &scene;
      return true;
    }
  return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  // The same scene can be loaded additively twice; the first match in list order is returned.
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Scene& SceneManager::Activate(const std::string& name, const SceneSource::File& file,
                              const std::string& path) {
  SceneSource& from = source();
  scenes_.push_back(std::make_unique<Scene>(name, BuildIndexOf(name)));
  Scene& scene = *scenes_.back();
  try {
    from.Populate(scene, file, path);
  } catch (...) {
    // Drops the scene that could not be built; active_ is filled in below, after Populate has
    // succeeded.
    scenes_.pop_back();
    throw;
  }
  if (!active_) active_ = &scene;
  // Runs the pending Start calls now, so that a load's callback receives a scene that has started.
  Frame().updates.FlushStarts(&scene);
  return scene;
}

void SceneManager::Remove(Scene& scene) {
  // Cleared while still listed, so destroy hooks can find the scene by name; the search comes
  // afterwards because hooks may change scenes_.
  scene.Clear();
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  // Held until return, so the scene is destroyed after it has left the list and active_ has moved
  // on.
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void SceneManager::UnloadAllNow() {
  while (!scenes_.empty()) Remove(*scenes_.back());
}

void SceneManager::Poll() {
  const int64_t frame = Frame().time.frameCount;
  // Index loop: a completion callback may queue the next operation, which waits for a later frame.
  for (size_t i = 0; i < pending_.size(); ++i) {
    // Entries are allocated singly, so `p` stays valid when a callback queues a request and
    // pending_ reallocates.
    Pending& p = *pending_[i];
    if (p.startFrame >= frame || p.op->isDone) continue;
    if (p.kind == Pending::Kind::Unload) {
      if (Scene* s = p.target.Get()) Remove(*s);
      p.op->progress = 1;
      p.op->isDone = true;
      // By now the operation reads as done, but busy() stays true during the callback because the
      // entry is erased after the loop.
      auto done = std::move(p.unloaded);
      if (done) done();
      continue;
    }
    const std::string path = ScenePath(p.name);
    try {
      if (p.stage == 0) {
        p.file = source().Read(path);
        p.op->progress = 0.45f;
        p.stage = 1;
      } else if (p.stage == 1) {
        p.op->progress = 0.9f;
        p.stage = 2;
      } else {
        // The old scenes stay until this last step, so a failed read leaves them in place.
        if (p.mode == LoadMode::Single) UnloadAllNow();
        Scene& scene = Activate(p.name, *p.file, path);
        if (p.mode == LoadMode::Single) active_ = &scene;
        p.file.reset();
        p.op->progress = 1;
        p.op->isDone = true;
        auto done = std::move(p.loaded);
        if (done) done(scene);
      }
    } catch (const std::exception& e) {
      // A failed read or build ends the request without a retry: `loaded` is not called, and
      // callers see isDone with the error text set.
      log::Error("Failed to load scene '{}': {}", p.name, e.what());
      p.op->error = e.what();
      p.op->isDone = true;
    }
  }
  std::erase_if(pending_, [](const auto& p) { return p->op->isDone; });
}

}  // namespace engine
