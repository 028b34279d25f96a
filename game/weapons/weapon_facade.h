#pragma once
#include "engine/core/component.h"
#include "engine/di/injectable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class IWeapon;
class WeaponConfig;
class WeaponModel;

// The handle of a spawned weapon, on its template's root beside the WeaponBuilder. Filled when the weapon's
// scope is built; what it points at lives as long as the weapon's object.
class WeaponFacade : public engine::Component, public engine::di::Injectable {
 public:
  WeaponConfig* Config = nullptr;
  WeaponModel* Model = nullptr;
  IWeapon* Weapon = nullptr;

  void Inject(engine::di::Resolver& resolver) override;

  // Development aid that nothing in the game calls: the object's local pose becomes the configured pose in
  // the hand.
  void SetConfigStartPosAndRot();

  // "WeaponFacade": {}
  static void Register(engine::io::ComponentRegistry& registry);
};

}  // namespace game
