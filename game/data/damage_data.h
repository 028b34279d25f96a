#pragma once
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/data/types/body_part_type.h"

namespace engine::physics {
class RigidBody;
}

namespace game {

// One weapon's hit record, refilled by each of its hits and passed by reference: the body part scales
// `Damage` in place, and the kill routine reads the record again a frame later. Not serialisable.
struct DamageData {
  game::BodyPartType BodyPartType = game::BodyPartType::Spline1;
  float Damage = 0;
  float KillForce = 0;
  engine::Ref<engine::Object> Owner;
  // Written only when the struck collider has a rigid body; otherwise the previous hit's stays.
  engine::Ref<engine::physics::RigidBody> HittedRb;
  glm::vec3 NormalPoint{0.0f};
  glm::vec3 DamageFromPoint{0.0f};
};

}  // namespace game
