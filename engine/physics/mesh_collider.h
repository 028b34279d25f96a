#pragma once
#include "engine/physics/collider.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::physics {

// The static triangle mesh of every solid drawn at or below its object (the MeshRenderers that
// render::CollectSolidTriangles finds), taken when the collider is enabled: a level's walls, floor, props
// and cover on its "Environment" object. Rays hit only the faces they meet from outside, so a ray that
// starts inside a solid leaves it without a hit. It never moves by itself (a RigidBody beside it is
// ignored) but follows its object like any static collider; solids added or moved later need a disable
// and enable.
class MeshCollider : public Collider {
 public:
  bool staticOnly() const override { return true; }
  size_t triangleCount() const { return triangles_; }

  // "MeshCollider": {"collisionMask": ["Default", ...]}
  static void Register(io::ComponentRegistry& registry);

 protected:
  void BuildShape(const glm::vec3& scale, ShapeData& out) const override;

 private:
  mutable size_t triangles_ = 0;
};

}  // namespace engine::physics
