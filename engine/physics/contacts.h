#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/body_id.h"

class btCollisionObject;
class btDispatcher;

namespace engine::physics {

// Which pairs of bodies touch after each step, to tell the touches that began from those that go on.
// Bodies are told apart by id with generation, so a slot's next tenant never inherits a touch.
class ContactTracker {
 public:
  struct Began {
    BodyId a, b;
    glm::vec3 point{0.0f};   // on b's surface
    glm::vec3 normal{0.0f};  // b's surface normal there, toward a
  };
  // Closer than this counts as touching (Bullet keeps points a little apart too).
  static constexpr float kTouchDistance = 0.01f;

  ContactTracker();
  // Reads the dispatcher's manifolds after a step and appends the pairs that were not touching after
  // the step before to `began`. A pair with two manifolds (a swept body's predicted contact beside its
  // own) counts once.
  void Update(btDispatcher& dispatcher, std::vector<Began>& began);

 private:
  struct Key {
    uint64_t a, b;  // index << 32 | generation, a < b
    auto operator<=>(const Key&) const = default;
  };
  struct Touch {
    Key key;
    Began began;
  };
  std::vector<Key> touching_;  // sorted
  std::vector<Touch> now_;
};

// A body's id as its Bullet object carries it (user index and user index 2).
BodyId IdOf(const btCollisionObject& body);

}  // namespace engine::physics
