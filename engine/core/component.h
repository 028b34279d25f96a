#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Object;
class Transform;
class Routine;
class UpdateList;
void DestroyImmediate(Object& object);

// Behaviour attached to an Object. The engine calls each hook in the order of ARCHITECTURE.md:
// Awake once (when the object is first active), OnEnable/OnDisable on every change, Start once before the
// first FixedUpdate or Update, OnDestroy once when the object goes away. FixedUpdate, Update and
// LateUpdate run only for components that override them: the base versions take the component off that
// pass the first time they run, so an override never calls them.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  Object& object() const { return *object_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Runs when this component is destroyed (after OnDestroy). Used to end subscriptions with it.
  void OnDestroyed(std::function<void()> callback) { destroyHooks_.push_back(std::move(callback)); }

  // Starts a routine owned by this component: it ends when the component is destroyed.
  uint64_t StartRoutine(Routine routine);

  std::shared_ptr<const Anchor> LifeAnchor() const { return anchor_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class UpdateList;
  friend void DestroyImmediate(Object& object);

  static constexpr uint32_t kNoSlot = UINT32_MAX;
  // OnEnable ran (true) or OnDisable ran (false): keeps the update lists in step.
  void SetEnableCalled(bool called);

  Object* object_ = nullptr;
  UpdateList* updates_ = nullptr;  // the frame's lists, set when the component is attached
  std::shared_ptr<Anchor> anchor_ = std::make_shared<Anchor>();
  std::vector<std::function<void()>> destroyHooks_;
  uint32_t slots_[3] = {kNoSlot, kNoSlot, kNoSlot};  // index in each pass's list
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
};

}  // namespace engine
