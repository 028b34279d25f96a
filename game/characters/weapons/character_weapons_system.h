#pragma once
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/data/types/weapon_name.h"

namespace engine::di {
class Resolver;
}

namespace game {

class CharacterModel;
class WeaponFactory;
class SaveFeature;
class IWeapon;

// What every character's weapons system does: the weapon made in the hand with its configured pose and
// the animator told which it is, the aim raised and lowered, shots with recoil, the reload-done event.
class CharacterWeaponsSystem : public ICharacterWeaponsSystem {
 public:
  ~CharacterWeaponsSystem() override;
  void Inject(engine::di::Resolver& resolver);

  // SelectWeapon, then SpawnSelectedWeapon.
  void Init() override;
  WeaponFacade* SelectedSpawnedWeaponFacade() const final;
  void SetSelectedSpawnedWeaponFacade(WeaponFacade* facade) final;
  glm::vec3 AttackTargetPos() const final { return _attackTargetPos; }
  void SetAttackTargetPos(glm::vec3 position) final { _attackTargetPos = position; }
  engine::rx::Event<>& ReloadDone() final { return _reloadDone; }

  // Replaces the weapon in the hand with a new one of SelectedWeaponName.
  void SpawnSelectedWeapon() override;
  // A shot at AttackTargetPos from the muzzle, and the recoil.
  void Attack() override;
  void GoToAim(bool isAim) final;
  // Ammunition and fire rate.
  bool CheckCanAttack() override;
  bool CheckHaveAmmo() final;

  // The weapon SpawnSelectedWeapon makes; set by SelectWeapon.
  WeaponName SelectedWeaponName = WeaponName::Colt;

 protected:
  // The weapon in the hand's logic; null without a weapon.
  IWeapon* Weapon() const;
  // The upgrade level the new weapon takes its stats from.
  virtual int UpgradeLevelOf(WeaponName) const { return 0; }
  // The shot itself and the recoil: from the camera for the player, from the muzzle otherwise.
  void Shoot(bool isFromCamera);

  CharacterModel* _characterModel = nullptr;
  WeaponFactory* _weaponFactory = nullptr;
  engine::Ref<SaveFeature> _saveFeature;

 private:
  engine::Ref<WeaponFacade> _selectedSpawnedWeaponFacade;
  glm::vec3 _attackTargetPos{0.0f};
  engine::tween::Sequence _aimSequence;
  engine::rx::Event<> _reloadDone{engine::rx::Raise::Snapshot};
};

}  // namespace game
