#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/di/lifetime_scope.h"
#include "game/weapons/weapon_model.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class WeaponConfig;

// The scope at the root of every weapon template. It never builds itself: WeaponFactory gives it the
// weapon's configuration and upgrade level first, then builds it under the root scope. The build makes
// the weapon's model and its Weapon, injects the template's listed objects (its WeaponFacade) and runs
// the entry point, which initialises the Weapon.
class WeaponBuilder : public engine::di::LifetimeScope {
 public:
  WeaponBuilder() { autoRun = false; }

  WeaponBuilder& SetWeaponConfig(WeaponConfig& config) {
    _config = &config;
    return *this;
  }
  // The level whose stats the weapon copies, already within the configured ones.
  WeaponBuilder& SetUpgradeLevel(int level) {
    _upgradeLevel = level;
    return *this;
  }

  engine::Ref<engine::Transform> _shootPoint;  // the muzzle

  // "WeaponBuilder": {"_shootPoint": "Colt/ShootPoint"}
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  void Configure(engine::di::Builder& builder) override;

 private:
  WeaponConfig* _config = nullptr;
  int _upgradeLevel = 0;
  std::unique_ptr<WeaponModel> _model;
};

}  // namespace game
