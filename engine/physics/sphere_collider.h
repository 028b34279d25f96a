#pragma once
#include "engine/physics/collider.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::physics {

// A ball around the collider's centre; an unevenly scaled object scales it by its largest axis.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);  // above 0

  // "SphereCollider": {"radius": 0.5, "center": [0, 0, 0], "collisionMask": ["Default", ...]}
  // radius above 0.
  static void Register(io::ComponentRegistry& registry);

 protected:
  void BuildShape(const glm::vec3& scale, ShapeData& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine::physics
