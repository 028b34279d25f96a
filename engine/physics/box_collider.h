#pragma once
#include "engine/physics/collider.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::physics {

// A box centred on the collider's centre, turned with its object.
class BoxCollider : public Collider {
 public:
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size);  // above 0 on every axis

  // "BoxCollider": {"size": [1, 1, 1], "center": [0, 0, 0], "collisionMask": ["Default", ...]}
  // size above 0 on every axis; collisionMask (all layers when absent) names known layers.
  static void Register(io::ComponentRegistry& registry);

 protected:
  void BuildShape(const glm::vec3& scale, ShapeData& out) const override;

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace engine::physics
