#pragma once
#include <memory>

#include "game/data/damage_data.h"

namespace game {

// Something a shot can hurt: a character's body part, or a character's stats system behind it. The record
// is the shooter weapon's own, shared: a receiver may change it in place (the body part scales the damage)
// and may keep it past the call (the kill routine reads it a frame later), seeing the weapon's later hits.
class IDamagable {
 public:
  virtual ~IDamagable() = default;
  virtual void TakeDamage(const std::shared_ptr<DamageData>& damageData) = 0;
};

}  // namespace game
