#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "game/data/damage_data.h"
#include "game/data/stats/weapon_stats.h"
#include "game/ui/initable.h"

namespace game {

class WeaponConfig;

// A hitscan gun as the characters use it. Nothing here decides when to shoot: the weapons system asks
// CheckCanAttack and calls Attack, the character ticks UpdateFireRate once a frame, and the reload
// animation calls Reload.
class IWeapon : public IInitable {
 public:
  // The running stats: a copy of the configured level's, never the asset's own.
  virtual WeaponStats& Stats() = 0;
  virtual void SetStats(WeaponStats stats) = 0;
  // Holds its final value before Init copies that level's stats.
  virtual int UpgradeLevel() const = 0;
  virtual void SetUpgradeLevel(int level) = 0;
  // The weapon's one hit record, made by Init and refilled by every hit.
  virtual const std::shared_ptr<game::DamageData>& DamageData() const = 0;
  virtual void SetDamageData(std::shared_ptr<game::DamageData> damageData) = 0;
  virtual bool IsFireRateReadyToAttack() const = 0;
  virtual void SetIsFireRateReadyToAttack(bool ready) = 0;
  virtual game::WeaponConfig* WeaponConfig() const = 0;
  virtual void SetWeaponConfig(game::WeaponConfig* config) = 0;

  // One shot. From the camera it runs through the screen centre and ignores `targetPos`; otherwise from
  // the muzzle toward `targetPos`. `owner` is the shooter's root object. Spends a round whatever the
  // ammunition: callers ask CheckCanAttack first.
  virtual void Attack(glm::vec3 targetPos, engine::Object* owner, bool isFromCamera) = 0;
  // Each own stat takes the value of the first stat of `stats` with its type; `stats` is not changed.
  virtual void OverrideStats(const WeaponStats& stats) = 0;
  virtual bool CheckCanAttack() = 0;
  virtual bool CheckHaveAmmo() = 0;
  // Whether the weapon has a clear line to something damageable toward `targetPos`.
  virtual bool CanShootRaycastCheck(glm::vec3 targetPos) = 0;
  virtual void ReloadSound() = 0;
  virtual void Reload() = 0;
  virtual void UpdateFireRate() = 0;
};

}  // namespace game
