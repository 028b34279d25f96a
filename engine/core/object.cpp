/*
 * Carries objects and their components through attaching, activation and destruction. A change of
 * the active state runs the component hooks on the object and then goes down to its children.
 * While the scene defers its lifecycle, objects are queued there instead of being awoken. Destroy
 * only queues; DestroyImmediate takes down a whole subtree in stages, so hooks run while all its
 * objects still exist.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <cassert>

#include "engine/core/frame_context.h"
#include "engine/core/scene.h"

namespace engine {

Object::Object(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene), transform_(*this) {}

Object::~Object() { anchor_->alive = false; }

void Object::Attach(std::unique_ptr<Component> owned) {
  Component& c = *owned;
  c.object_ = this;
  components_.push_back(std::move(owned));
  FrameContext& frame = Frame();
  ++frame.hierarchyVersion;
  frame.updates.Add(c);
  if (scene_->deferringLifecycle()) {
    // An object enters once per attached component, so it can be listed several times.
    scene_->deferred_.push_back(this);
    return;
  }
  if (!activeInHierarchy_) return;
  // Set before the call, so that an activation from inside Awake does not run Awake again.
  c.awoken_ = true;
  c.Awake();
  // Tested after Awake, which may have disabled the component, switched the object off or already
  // caused OnEnable.
  if (c.enabled_ && !c.enableCalled_ && activeInHierarchy_) {
    c.SetEnableCalled(true);
    c.OnEnable();
  }
}

void Object::SetActive(bool active) {
  activeSelf_ = active;
  const Transform* parent = transform_.parent();
  // A root object counts as having an active parent.
  RefreshActive(parent ? parent->object().activeInHierarchy() : true);
}

void Object::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Stops the walk where nothing changes: under a child that is itself switched off, the subtree
  // stays inactive.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  ++Frame().hierarchyVersion;
  if (now)
    RunActivation();
  else
    RunDeactivation();
  // Index loop: an OnEnable may reparent or add children.
  for (size_t i = 0; i < transform_.children_.size(); ++i)
    transform_.children_[i]->owner_->RefreshActive(now);
}

void Object::RunActivation() {
  if (scene_->deferringLifecycle()) {
    scene_->deferred_.push_back(this);
    return;
  }
  // The size is read on every turn because hooks may attach components, and the loop ends as soon
  // as a hook deactivates the object.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component& c = *components_[i];
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    if (c.enabled_ && !c.enableCalled_ && activeInHierarchy_) {
      c.SetEnableCalled(true);
      c.OnEnable();
    }
  }
}

void Object::RunDeactivation() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // Only components whose OnEnable ran get OnDisable, so the two stay paired.
    if (c.enableCalled_) {
      c.SetEnableCalled(false);
      c.OnDisable();
    }
  }
}

void Object::RunDestroyHooks() {
  for (auto& c : components_) {
    // A hook may add another; run until none is left.
    while (!c->destroyHooks_.empty()) {
      // Moved out first, since a hook that adds another would otherwise grow the vector being
      // walked.
      auto hooks = std::move(c->destroyHooks_);
      c->destroyHooks_.clear();
      for (auto& h : hooks) h();
    }
    // Ends after the hooks, which still find the component's anchor alive.
    c->anchor_->alive = false;
    Frame().updates.Remove(*c);
  }
  anchor_->alive = false;
}

namespace {

void CollectSubtree(Object& root, std::vector<Object*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(child->object(), out);
}

}  // namespace

void DestroyImmediate(Object& root) {
  if (root.destroyed_) return;  // already on its way out (a destroy hook destroying its own object)
  std::vector<Object*> subtree;
  CollectSubtree(root, subtree);
  // The whole subtree is marked before any hook runs, so a hook that destroys one of these objects
  // returns at the check above.
  for (Object* o : subtree) o->destroyed_ = true;
  ++Frame().hierarchyVersion;
  // Each stage finishes for the whole subtree before the next: every OnDisable comes before the
  // first OnDestroy, and every OnDestroy before the first destroy hook.
  for (Object* o : subtree)
    if (o->activeInHierarchy_) o->RunDeactivation();
  for (Object* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awoken_) c.OnDestroy();
    }
  for (Object* o : subtree) o->RunDestroyHooks();
  if (Transform* parent = root.transform_.parent()) std::erase(parent->children_, &root.transform_);
  root.transform_.parent_ = nullptr;
  Scene& scene = root.scene();
  // Holds the objects until the function returns, so the pointers in `subtree` stay valid while
  // the scene lets go of them one by one.
  std::vector<std::unique_ptr<Object>> owned;
  owned.reserve(subtree.size());
  for (Object* o : subtree) {
    // A template that failed to load destroys what waits for activation.
    if (!scene.deferred_.empty()) std::erase(scene.deferred_, o);
    owned.push_back(scene.Release(*o));
  }
  scene.Compact();
  // `owned` frees them here.
}

Object& CreateObject(std::string name, Transform* parent) {
  // A child goes into its parent's scene, even when another scene is active.
  if (parent) return parent->object().scene().CreateObject(std::move(name), parent);
  Scene* scene = Frame().scenes.activeScene();
  assert(scene && "CreateObject needs an active scene");
  return scene->CreateObject(std::move(name));
}

void Destroy(Object& object, float delay) {
  FrameContext& f = Frame();
  // Due in scaled game time: a delay of 2 at time 10 is due at 12, and a negative delay counts as
  // 0.
  f.destroys.Add(object, f.time.time + std::max(0.0f, delay));
}

}  // namespace engine
