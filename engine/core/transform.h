#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"

namespace engine {

class Object;
void DestroyImmediate(Object& object);

// Local pose plus place in the hierarchy. Lives inside its Object. The world matrix and rotation are
// cached: setting a local value marks this transform and its subtree dirty, and the next world read
// recomputes from the nearest clean ancestor down. Invariant: a clean transform has clean ancestors.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return *owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(i); }
  // A direct child by name, or a path "A/B/C" below this transform; null when absent.
  Transform* Find(std::string_view path) const;

  // Reparents. With `worldPositionStays` the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform& other) const;

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
  }
  void SetLocalRotation(const glm::quat& r) {
    localRotation_ = r;
    MarkDirty();
  }
  void SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
  }
  void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    localPosition_ = p;
    localRotation_ = r;
    MarkDirty();
  }

  const glm::mat4& localToWorld() const {
    if (dirty_) Refresh();
    return world_;
  }
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 position() const { return glm::vec3(localToWorld()[3]); }
  glm::quat rotation() const {
    if (dirty_) Refresh();
    return worldRotation_;
  }
  glm::vec3 lossyScale() const {
    if (dirty_) Refresh();
    return worldScale_;
  }
  // Rises every time the world pose is recomputed, so a reader that caches something derived from it
  // (a mesh's world matrix) can tell it is still current. Brings the pose up to date first.
  uint32_t worldVersion() const {
    if (dirty_) Refresh();
    return worldVersion_;
  }
  void SetPosition(const glm::vec3& world);
  void SetRotation(const glm::quat& world);
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

  std::shared_ptr<const Anchor> LifeAnchor() const;

 private:
  friend class Object;
  friend class Scene;
  friend void DestroyImmediate(Object& object);
  void MarkDirty();
  void Refresh() const;

  Object* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 worldScale_{1.0f};
  mutable uint32_t worldVersion_ = 0;
  mutable bool dirty_ = true;
};

}  // namespace engine
