/*
 * Stores a scene's objects in slots, each object remembering its own index, so removal empties a
 * slot without a search. Release leaves a hole that Compact later closes, Adopt appends an object
 * handed over to the scene, and lookups skip the null slots. Code that runs lifecycle hooks works
 * on Ref snapshots, since a hook may destroy objects still to be visited.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/frame_context.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  Clear();
  // Comes after Clear, so a Ref to the scene still resolves while the objects' destroy hooks run.
  anchor_->alive = false;
}

Object& Scene::CreateObject(std::string name, Transform* parent) {
  assert(!parent || &parent->object().scene() == this);
  objects_.push_back(std::make_unique<Object>(std::move(name), *this));
  Object& obj = *objects_.back();
  obj.sceneSlot_ = objects_.size() - 1;
  ++Frame().hierarchyVersion;
  if (parent) {
    obj.transform_.parent_ = parent;
    parent->children_.push_back(&obj.transform_);
    obj.activeInHierarchy_ = parent->object().activeInHierarchy();
  }
  return obj;
}

std::vector<Object*> Scene::rootObjects() const {
  std::vector<Object*> roots;
  for (const auto& o : objects_)
    if (o && !o->transform().parent()) roots.push_back(o.get());
  return roots;
}

Object* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view top = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (!o || o->transform().parent() || o->name() != top) continue;
    if (slash == std::string_view::npos) return o.get();
    // For "Canvas/LoadingWindow" the root must be named "Canvas" and the rest is looked up below
    // it; if that fails, the search goes on to the next root of that name.
    if (Transform* t = o->transform().Find(path.substr(slash + 1))) return &t->object();
  }
  return nullptr;
}

void Scene::ActivateDeferred() {
  deferLifecycle_ = false;
  std::vector<Object*> pending = std::move(deferred_);
  deferred_.clear();
  std::vector<Ref<Object>> refs(pending.begin(), pending.end());
  for (Ref<Object>& r : refs)
    if (Object* o = r.Get(); o && o->activeInHierarchy()) o->RunActivation();
}

void Scene::Clear() {
  // OnDestroy may create objects; repeat until the scene is empty.
  for (int round = 0; round < 8 && objectCount() > 0; ++round) {
    deferred_.clear();  // every object waiting for activation goes this round; a destroy need not search
    std::vector<Object*> roots = rootObjects();
    std::vector<Ref<Object>> refs(roots.begin(), roots.end());
    for (Ref<Object>& r : refs)
      if (Object* o = r.Get()) DestroyImmediate(*o);
  }
  // Objects that hooks are still creating after eight rounds are dropped here without
  // DestroyImmediate.
  objects_.clear();
  holes_ = 0;
  injectList_.clear();
  deferred_.clear();
}

std::unique_ptr<Object> Scene::Release(Object& object) {
  assert(object.sceneSlot_ < objects_.size() && objects_[object.sceneSlot_].get() == &object);
  std::unique_ptr<Object> owned = std::move(objects_[object.sceneSlot_]);
  ++holes_;
  return owned;
}

void Scene::Adopt(std::unique_ptr<Object> object) {
  object->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
}

void Scene::Compact() {
  // With 10 slots, 4 holes are left alone (8 < 10) and 5 start the pass.
  if (holes_ * 2 < objects_.size()) return;
  size_t out = 0;
  for (auto& o : objects_) {
    if (!o) continue;
    // Set before the move empties `o`; Release relies on the index matching the slot.
    o->sceneSlot_ = out;
    objects_[out++] = std::move(o);
  }
  objects_.resize(out);
  holes_ = 0;
}

}  // namespace engine
