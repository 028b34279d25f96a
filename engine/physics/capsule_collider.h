#pragma once
#include "engine/physics/collider.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::physics {

// A capsule `height` long from cap to cap (a ball when no more than 2 × radius) along the object's own
// X, Y or Z axis, centred on the collider's centre.
class CapsuleCollider : public Collider {
 public:
  enum class Direction : uint8_t { X, Y, Z };
  float radius() const { return radius_; }
  float height() const { return height_; }
  Direction direction() const { return direction_; }
  // Radius and height above 0.
  void SetShape(float radius, float height, Direction direction = Direction::Y);

  // "CapsuleCollider": {"radius": 0.5, "height": 2, "direction": "X" | "Y" | "Z", "center": [0, 0, 0],
  //                     "collisionMask": ["Default", ...]}
  // radius and height above 0.
  static void Register(io::ComponentRegistry& registry);

 protected:
  void BuildShape(const glm::vec3& scale, ShapeData& out) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  Direction direction_ = Direction::Y;
};

}  // namespace engine::physics
