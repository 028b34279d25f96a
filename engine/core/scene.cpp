#include "engine/core/scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/frame_context.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  Clear();
  anchor_->alive = false;
}

Object& Scene::CreateObject(std::string name, Transform* parent) {
  assert(!parent || &parent->object().scene() == this);
  objects_.push_back(std::make_unique<Object>(std::move(name), *this));
  Object& obj = *objects_.back();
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
    if (!o->transform().parent()) roots.push_back(o.get());
  return roots;
}

Object* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view top = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->transform().parent() || o->name() != top) continue;
    if (slash == std::string_view::npos) return o.get();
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
  for (int round = 0; round < 8 && !objects_.empty(); ++round) {
    std::vector<Object*> roots = rootObjects();
    std::vector<Ref<Object>> refs(roots.begin(), roots.end());
    for (Ref<Object>& r : refs)
      if (Object* o = r.Get()) DestroyImmediate(*o);
  }
  objects_.clear();
  injectList_.clear();
  deferred_.clear();
}

std::unique_ptr<Object> Scene::Release(Object& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &object; });
  assert(it != objects_.end());
  std::unique_ptr<Object> owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

void Scene::Adopt(std::unique_ptr<Object> object) { objects_.push_back(std::move(object)); }

}  // namespace engine
