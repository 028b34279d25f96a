#pragma once
#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/rx/event.h"
#include "game/ui/initable.h"

namespace game {

class WeaponFacade;

// Which weapon a character carries and how it uses it: spawned in the hand, aim raised and lowered, the
// points aimed and shot at, shots with recoil, and the reload-done event the reload animation raises.
// Init selects and spawns the weapon.
class ICharacterWeaponsSystem : public IInitable {
 public:
  // The weapon in the hand; null before Init (or while the weapon cannot be made).
  virtual WeaponFacade* SelectedSpawnedWeaponFacade() const = 0;
  virtual void SetSelectedSpawnedWeaponFacade(WeaponFacade* facade) = 0;
  // Where the next shot that does not come from the camera is aimed.
  virtual glm::vec3 AttackTargetPos() const = 0;
  virtual void SetAttackTargetPos(glm::vec3 position) = 0;
  // Raised by the reload animation's event after the weapon is refilled. Handlers added while a raise
  // runs wait for the next one.
  virtual engine::rx::Event<>& ReloadDone() = 0;

  virtual void SelectWeapon() = 0;
  virtual void SpawnSelectedWeapon() = 0;
  // One shot of the weapon in the hand, with recoil.
  virtual void Attack() = 0;
  // Raises (after 0.3 s, over 0.3 s) or lowers (at once, over 0.3 s) the aim solver's weight.
  virtual void GoToAim(bool isAim) = 0;
  // Moves the aim point (and for enemies the shot target) for this frame.
  virtual void SetAimTarget() = 0;
  // Ammunition and fire rate; for the player also a damageable target under the camera's centre.
  virtual bool CheckCanAttack() = 0;
  virtual bool CheckHaveAmmo() = 0;
};

}  // namespace game
