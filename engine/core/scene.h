#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

// A loaded scene: owns its objects (in creation order) and the list of objects its scope injects.
class Scene {
 public:
  Scene(std::string name, int buildIndex);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  Object& CreateObject(std::string name, Transform* parent = nullptr);
  std::vector<Object*> rootObjects() const;
  size_t objectCount() const { return objects_.size() - holes_; }
  // Object by path from the top level ("Canvas/LoadingWindow"); null when absent.
  Object* Find(std::string_view path) const;

  // Objects whose components the scene's scope injects when it is built.
  std::vector<Ref<Object>>& injectList() { return injectList_; }
  const std::vector<Ref<Object>>& injectList() const { return injectList_; }

  // While deferred, new objects and components wait for ActivateDeferred() before Awake/OnEnable run,
  // so a loader can set every field and reference first.
  bool deferringLifecycle() const { return deferLifecycle_; }
  void BeginDeferredLifecycle() { deferLifecycle_ = true; }
  void ActivateDeferred();

  // Destroys every object now (scene unload).
  void Clear();

  std::shared_ptr<const Anchor> LifeAnchor() const { return anchor_; }

 private:
  friend class Object;
  friend class Transform;
  friend void DestroyImmediate(Object& object);
  // O(1): the object's slot becomes a hole; Compact closes them once they are half the list, so a
  // destroy costs the same in any scene and a whole unload is one pass.
  std::unique_ptr<Object> Release(Object& object);
  void Adopt(std::unique_ptr<Object> object);
  void Compact();

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<Object>> objects_;  // creation order; null slots are holes
  size_t holes_ = 0;
  std::vector<Ref<Object>> injectList_;
  std::vector<Object*> deferred_;  // objects whose activation waits for ActivateDeferred
  std::shared_ptr<Anchor> anchor_ = std::make_shared<Anchor>();
  bool deferLifecycle_ = false;
};

}  // namespace engine
