#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

// A named thing in a scene: an active flag, a layer, a Transform and the components it owns.
// Scenes own objects; hold a Ref<Object> to keep track of one across frames.
class Object {
 public:
  Object(std::string name, Scene& scene);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Cascades to children: each object whose active-in-hierarchy state flips gets OnEnable or OnDisable.
  void SetActive(bool active);

  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Being destroyed right now (its OnDisable/OnDestroy are running).
  bool destroyed() const { return destroyed_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // Depth first, this object included; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->object().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (Transform* child : transform_.children())
      child->object().GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->object().GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  std::shared_ptr<const Anchor> LifeAnchor() const { return anchor_; }

 private:
  friend class Scene;
  friend class Transform;
  friend void DestroyImmediate(Object& object);

  void Attach(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);
  void RunActivation();  // Awake/OnEnable for this subtree when it is (newly) active
  void RunDeactivation();
  void RunDestroyHooks();

  std::string name_;
  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<Anchor> anchor_ = std::make_shared<Anchor>();
  size_t sceneSlot_ = 0;  // in its scene's object list
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
};

// Creates an object in the parent's scene, or in the active scene when there is no parent.
Object& CreateObject(std::string name, Transform* parent = nullptr);
// Removes the object (and its children) at the end of the frame in which `delay` seconds of game time
// have passed; 0 means the end of this frame.
void Destroy(Object& object, float delay = 0);
// Removes the object and its children now. For the engine's own use (scene unload); game code uses Destroy.
void DestroyImmediate(Object& object);

}  // namespace engine
