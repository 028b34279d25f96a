#pragma once
// A damageable thing for the weapon tests: notes every record it is handed, and what the shooter's
// ammunition was at that moment.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/characters/i_damagable.h"

namespace test {

struct DamageProbe : engine::Component, game::IDamagable {
  std::vector<std::shared_ptr<game::DamageData>> records;
  std::vector<game::DamageData> seen;  // the record as it was when handed over
  std::function<void()> onHit;

  void TakeDamage(const std::shared_ptr<game::DamageData>& damageData) override {
    records.push_back(damageData);
    seen.push_back(*damageData);
    if (onHit) onHit();
  }
};

}  // namespace test
