#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::io {
class ComponentRegistry;
}

namespace engine::physics {

class World;
class RigidBody;

// Ties the RigidBody on its object to `connectedBody` at `anchor`, like a shoulder or a knee: the body may
// swing up to `swingLimit` degrees away from the twist axis it had when the joint formed and twist about
// that axis up to `twistLimit` degrees either way. The pose in which both bodies first are in the world
// is the rest pose. Joined bodies do not collide with each other; a joint between two kinematic bodies
// rests until one of them turns dynamic.
class Joint : public Component {
 public:
  Ref<RigidBody> connectedBody;
  glm::vec3 anchor{0.0f};   // local to this object
  glm::vec3 axis{0, 1, 0};  // twist axis, local to this object
  float swingLimit = 30;    // degrees, 0..180
  float twistLimit = 20;    // degrees, 0..180

  ~Joint() override;

  // Formed: both bodies are in the world.
  bool connected() const;

  // "Joint": {"connectedBody": "Body/Hips", "anchor": [0, 0, 0], "axis": [0, 1, 0], "swingLimit": 30,
  //           "twistLimit": 20}
  // connectedBody is the path of an object with a RigidBody; axis not zero; limits within 0..180.
  static void Register(io::ComponentRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class World;
  World* world_ = nullptr;  // set while listed with it
  bool connected_ = false;  // set by the world
};

}  // namespace engine::physics
