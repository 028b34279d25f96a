/*
 * Maintains a tree of poses whose world values are computed on demand. Setting a local value or
 * reparenting only marks the subtree dirty; the next world read calls Refresh, which brings the
 * parent up to date first. World setters convert into the parent's space and then use the local
 * setters, so the local values stay the source and the world ones a cache.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/frame_context.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

// Takes one path segment per pass and follows the first child of that name: "A/B" goes to child A,
// then to A's child B. "A/" finds the same as "A", and an empty path gives null, not this
// transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->object().name() == part) {
        next = c;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

// A transform counts as its own child, so the assert in SetParent also covers parenting to itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  assert(!parent || !parent->IsChildOf(*this));
  // Read before the links change, because a dirty pose is recomputed through the current parent.
  glm::vec3 pos = position();
  glm::quat rot = rotation();
  glm::vec3 scale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  ++Frame().hierarchyVersion;
  MarkDirty();
  // An object follows its parent into the parent's scene.
  if (parent_ && &parent_->object().scene() != &owner_->scene()) {
    Scene& from = owner_->scene();
    Scene& to = parent_->object().scene();
    std::vector<Object*> subtree;
    // The whole subtree is listed before any object changes scene, each parent ahead of its
    // children.
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      subtree.push_back(t->owner_);
      for (Transform* c : t->children_) stack.push_back(c);
    }
    for (Object* o : subtree) {
      to.Adopt(from.Release(*o));
      o->scene_ = &to;
    }
    from.Compact();
  }
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Scale divides per component: world scale 2 under a parent of scale 4 becomes local 0.5.
    SetLocalScale(scale / parentScale);
  }
  owner_->RefreshActive(parent_ ? parent_->object().activeInHierarchy() : true);
}

void Transform::MarkDirty() {
  dirty_ = true;
  // A dirty child's subtree is dirty already (the invariant), so the walk stops there.
  for (Transform* c : children_)
    if (!c->dirty_) c->MarkDirty();
}

void Transform::Refresh() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  if (parent_) {
    // This call must come first: it refreshes a dirty parent, which makes the direct reads of its
    // worldRotation_ and worldScale_ below current.
    world_ = parent_->localToWorld() * local;
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  ++worldVersion_;
  dirty_ = false;
}

void Transform::SetPosition(const glm::vec3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  // With w = 1 the matrix's translation applies, as a point needs.
  return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

std::shared_ptr<const Anchor> Transform::LifeAnchor() const { return owner_->LifeAnchor(); }

}  // namespace engine
