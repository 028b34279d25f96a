/*
 * Keeps one weapon in a character's hand and turns attack and aim requests into calls on it, the
 * recoil rig and the aim solver. Init has a weapon name chosen, then spawning builds that weapon
 * through the factory and poses it under the hand container. The reference stored there feeds the
 * shots, the aim and both checks. Inject has to run before Init, since spawning uses the resolved
 * pointers unchecked.
 */
#include "game/characters/weapons/character_weapons_system.h"

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "engine/rig/aim_solver.h"
#include "engine/rig/recoil.h"
#include "game/characters/character_model.h"
#include "game/data/configs/weapon_config.h"
#include "game/data/types/anim_name.h"
#include "game/services/save_feature.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_facade.h"
#include "game/weapons/weapon_factory.h"
#include "game/weapons/weapon_model.h"

namespace game {

namespace {

constexpr float kAimWeightDuration = 0.3f;
constexpr float kAimRaiseDelay = 0.3f;

}  // namespace

CharacterWeaponsSystem::~CharacterWeaponsSystem() { _aimSequence.Kill(); }

void CharacterWeaponsSystem::Inject(engine::di::Resolver& resolver) {
  _characterModel = &resolver.Resolve<CharacterModel>();
  _weaponFactory = &resolver.Resolve<WeaponFactory>();
  _saveFeature = &resolver.Resolve<SaveFeature>();
}

WeaponFacade* CharacterWeaponsSystem::SelectedSpawnedWeaponFacade() const {
  return _selectedSpawnedWeaponFacade.Get();
}

void CharacterWeaponsSystem::SetSelectedSpawnedWeaponFacade(WeaponFacade* facade) {
  _selectedSpawnedWeaponFacade = facade;
}

IWeapon* CharacterWeaponsSystem::Weapon() const {
  const WeaponFacade* facade = _selectedSpawnedWeaponFacade.Get();
  return facade ? facade->Weapon : nullptr;
}

void CharacterWeaponsSystem::Init() {
  SelectWeapon();
  SpawnSelectedWeapon();
}

void CharacterWeaponsSystem::SpawnSelectedWeapon() {
  // The old weapon goes before the new one is made; if the factory then returns null, the hand
  // stays empty and Weapon() gives null.
  if (WeaponFacade* old = _selectedSpawnedWeaponFacade.Get()) engine::Destroy(old->object());
  WeaponFacade* facade = _weaponFactory->Create(SelectedWeaponName, UpgradeLevelOf(SelectedWeaponName));
  _selectedSpawnedWeaponFacade = facade;
  if (!facade) return;  // the factory has said why
  engine::Transform& weapon = *facade->Model->Transform;
  weapon.SetParent(_characterModel->WeaponsSpawnContainer().Get(), true);
  // Local values count from the parent, so the pose is set after the weapon hangs under the
  // container.
  weapon.SetLocalPositionAndRotation(facade->Config->Position, facade->Config->Rotation);
  weapon.SetLocalScale(facade->Config->Scale);
  if (engine::anim::Animator* animator = _characterModel->Animator().Get())
    animator->SetInteger(EnumName(AnimName::WeaponId), facade->Config->AnimId);
}

void CharacterWeaponsSystem::Shoot(bool isFromCamera) {
  IWeapon* weapon = Weapon();
  if (!weapon) return;
  engine::Transform* root = _characterModel->Transform().Get();
  // The shooter's root object goes along with the shot; without a root transform it is null.
  weapon->Attack(_attackTargetPos, root ? &root->object() : nullptr, isFromCamera);
  if (engine::rig::Recoil* recoil = _characterModel->Recoil().Get())
    recoil->Fire(weapon->Stats().GetStatValue(WeaponStatType::RecoilForce));
}

void CharacterWeaponsSystem::Attack() { Shoot(false); }

void CharacterWeaponsSystem::GoToAim(bool isAim) {
  engine::rig::AimSolver* solver = _characterModel->AimSolver().Get();
  if (!solver) return;
  if (const WeaponFacade* facade = _selectedSpawnedWeaponFacade.Get())
    solver->aimTransform = facade->Model->ShootPoint;
  // Killing the running sequence first keeps a raise and a lower from driving the weight against
  // each other.
  _aimSequence.Kill();  // the weight stays where it was
  // The tween's callbacks run after this method has returned, so they hold a Ref and test it on
  // each call.
  engine::Ref<engine::rig::AimSolver> aim = solver;
  engine::tween::Tween weight = engine::tween::To([aim] { return aim ? aim->weight : 0.0f; },
                                                  [aim](float w) {
                                                    if (aim) aim->weight = w;
                                                  },
                                                  isAim ? 1.0f : 0.0f, kAimWeightDuration);
  _aimSequence = engine::tween::NewSequence();
  // A raise is complete 0.6 s after the call, 0.3 s of waiting and 0.3 s of blending; a lowering
  // takes 0.3 s in all.
  if (isAim) _aimSequence.AppendInterval(kAimRaiseDelay);
  _aimSequence.Append(weight);
  _aimSequence.LinkTo(*solver);
}

bool CharacterWeaponsSystem::CheckCanAttack() {
  IWeapon* weapon = Weapon();
  return weapon && weapon->CheckCanAttack();
}

bool CharacterWeaponsSystem::CheckHaveAmmo() {
  IWeapon* weapon = Weapon();
  return weapon && weapon->CheckHaveAmmo();
}

}  // namespace game
