#pragma once
#include <glm/glm.hpp>

#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace engine::physics {

class Collider;
class RigidBody;

// The closest thing a ray struck.
struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // of the struck surface, unit length, facing the ray
  float distance = 0;      // from the ray's origin
  Ref<Collider> collider;
  Ref<Object> object;        // the collider's object
  Ref<RigidBody> rigidBody;  // the RigidBody on the collider's object; none when it has none
};

}  // namespace engine::physics
