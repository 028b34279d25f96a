#pragma once
#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace engine::physics {

class Collider;
class RigidBody;

// One side's view of two colliders that started touching.
struct Collision {
  Ref<Collider> collider;    // this side's collider
  Ref<Collider> other;       // the collider it touched
  Ref<RigidBody> otherBody;  // the other's RigidBody; none for a static collider
  glm::vec3 point{0.0f};     // where they touch, in the world
  glm::vec3 normal{0.0f};    // the other's surface there, pointing toward this side
};

// A component that wants to hear when a collider of its object starts touching another: derive from
// this beside Component. Called after the physics step in which the touch began, once per touch; a touch
// that goes on is not reported again until the two have come apart. Only enabled components hear it.
class CollisionHandler {
 public:
  virtual void OnCollisionEnter(const Collision& collision) = 0;

 protected:
  ~CollisionHandler() = default;
};

}  // namespace engine::physics
