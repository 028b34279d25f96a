/*
 * Turns one shot into a ray cast, a spent round, a damage record for what was struck, and then
 * sound and effects. Inject must run before Init, because Init reads the configuration and creates
 * the damage record that Attack fills. Attack clears the readiness flag and the timer;
 * UpdateFireRate then adds up frame time until it sets the flag again, and CheckCanAttack reads
 * that flag together with the ammunition. Attack and CanShootRaycastCheck both go through
 * CastShootRay, so they test the same layers.
 */
#include "game/weapons/weapon.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/frame_context.h"
#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world.h"
#include "engine/render/camera.h"
#include "engine/render/ray.h"
#include "game/characters/i_damagable.h"
#include "game/data/configs/layers_config.h"
#include "game/data/configs/weapon_config.h"
#include "game/services/camera_feature.h"
#include "game/services/sound_factory.h"
#include "game/tools/game_extensions.h"
#include "game/tools/normalized.h"
#include "game/tools/round_to_int.h"
#include "game/weapons/bullet_muzzle.h"
#include "game/weapons/bullet_muzzle_factory.h"
#include "game/weapons/weapon_model.h"
#include "game/weapons/weapon_vfx_factory.h"

namespace game {

void Weapon::Inject(engine::di::Resolver& resolver) {
  _weaponConfig = &resolver.Resolve<game::WeaponConfig>();
  _weaponModel = &resolver.Resolve<WeaponModel>();
  _layersConfig = &resolver.Resolve<LayersConfig>();
  _weaponVfxFactory = &resolver.Resolve<WeaponVfxFactory>();
  _soundFactory = &resolver.Resolve<SoundFactory>();
  _bulletMuzzleFactory = &resolver.Resolve<BulletMuzzleFactory>();
  _physics = &resolver.Resolve<engine::physics::World>();
  // May stay null: Attack checks for it and shoots from the muzzle instead.
  _cameraFeature = resolver.TryResolve<CameraFeature>();
}

void Weapon::Init() {
  WeaponStats stats;
  // Copied deep because Attack, Reload and OverrideStats write to the stat values, and those
  // writes must not reach the configuration.
  stats.Stats = GameExtensions::DeepCopy(_weaponConfig->GetStatsByLevel(_upgradeLevel).Stats);
  _stats = std::move(stats);
  // The readiness flag starts false, so a new weapon also waits out its FireRate before the first
  // shot.
  _fireRateFiretime = 0;
  _damageData = std::make_shared<game::DamageData>();
  _damageData->KillForce = _weaponConfig->KillForce;
}

// With a FireRate of 0.25 and frames of 0.1 s, the timer reads about 0.1, 0.2 and 0.3 after three
// ticks, and the fourth sets the flag. The flag then stays set until the next shot.
void Weapon::UpdateFireRate() {
  // The tick that finds the timer run out makes the weapon ready and does not count, so the shortest
  // interval between shots is one frame longer than FireRate rounded up to whole frames.
  if (_fireRateFiretime < _stats.GetStatValue(WeaponStatType::FireRate))
    _fireRateFiretime += engine::Frame().time.deltaTime;
  else
    _isFireRateReadyToAttack = true;
}

// The count is stored as a float, so it is rounded before the test: 0.3 counts as empty, 0.9 as
// one round.
bool Weapon::CheckHaveAmmo() { return RoundToInt(_stats.GetStatValue(WeaponStatType::CurrentAmmo)) > 0; }

bool Weapon::CheckCanAttack() { return CheckHaveAmmo() && _isFireRateReadyToAttack; }

void Weapon::Reload() {
  // A weapon without a CurrentAmmo stat is left as it is.
  if (WeaponStat* current = _stats.GetStat(WeaponStatType::CurrentAmmo))
    current->Value.SetValue(_stats.GetStatValue(WeaponStatType::MaxAmmo));
}

void Weapon::ReloadSound() {
  _soundFactory->CreateSFX(_weaponConfig->ReloadSoundTemplate, ShootPointPosition(), 5);
}

void Weapon::OverrideStats(const WeaponStats& stats) {
  // The loop runs over the weapon's own stats: one that `stats` lacks keeps its value, and one
  // that only `stats` has is not added.
  for (WeaponStat& own : _stats.Stats)
    if (const WeaponStat* other = stats.GetStat(own.Type)) own.Value.SetValue(other->Value.Value());
}

glm::vec3 Weapon::ShootPointPosition() const { return _weaponModel->ShootPoint->position(); }

void Weapon::Attack(glm::vec3 targetPos, engine::Object* owner, bool isFromCamera) {
  const float spray = _stats.GetStatValue(WeaponStatType::SprayAngle);
  engine::Random& random = engine::Frame().random;
  // Two independent angles in degrees: a SprayAngle of 2 lets each fall between -2 and 2, and 0
  // gives a straight shot.
  const float a = random.Range(-spray, spray);
  const float b = random.Range(-spray, spray);

  glm::vec3 origin = ShootPointPosition();
  glm::vec3 target = targetPos;
  const engine::Camera* camera = _cameraFeature ? _cameraFeature->Camera.Get() : nullptr;
  if (isFromCamera && camera) {
    origin = camera->transform().position();
    const glm::ivec2 screen = camera->screenSize();
    // The middle pixel, (960, 540) on a 1920x1080 screen. The point only sets the direction of the
    // shot; the cast itself has no length limit.
    target = camera->ScreenPointToRay(glm::vec2(screen.x / 2, screen.y / 2), screen).GetPoint(kShotReach);
  } else if (isFromCamera) {
    engine::log::Warning("{}: no camera to shoot from; shooting from the muzzle",
                         EnumName(_weaponConfig->Name));
  }

  // b about the world x axis first, then a about the world up axis.
  const glm::quat spread = glm::angleAxis(glm::radians(a), glm::vec3(0, 1, 0)) *
                           glm::angleAxis(glm::radians(b), glm::vec3(1, 0, 0));
  engine::Ray ray;
  ray.origin = origin;
  ray.direction = Normalized(spread * Normalized(target - origin));

  ShotHit hit;
  const bool struck = CastShootRay(ray, hit);
  // Spent before the hit reaches its target: a kill that moves the player on reloads the weapon inside
  // TakeDamage, and that refill must stand.
  if (WeaponStat* current = _stats.GetStat(WeaponStatType::CurrentAmmo))
    current->Value.SetValue(current->Value.Value() - 1);

  // A miss sends the effects to this far point along the spread ray; a hit replaces it below.
  glm::vec3 effectPoint = ray.GetPoint(kShotReach);
  if (struck) {
    game::DamageData& record = *_damageData;
    record.NormalPoint = hit.point;
    // The muzzle, even when the ray started at the camera, so the target sees the damage come from
    // the gun.
    record.DamageFromPoint = ShootPointPosition();
    record.Damage = _stats.GetStatValue(WeaponStatType::Damage);
    record.Owner = owner;
    if (hit.rigidBody) record.HittedRb = hit.rigidBody;
    // The record must be filled by now. The target gets the shared record itself, so one that
    // keeps the pointer will see the next hit's values.
    if (IDamagable* damagable = hit.object->GetComponent<IDamagable>()) damagable->TakeDamage(_damageData);
    effectPoint = hit.point;
  }

  _soundFactory->CreateSFX(_weaponConfig->ShootSoundTemplate, ShootPointPosition(), 1);
  // The wait restarts after each shot, hit or miss.
  _fireRateFiretime = 0;
  _isFireRateReadyToAttack = false;
  PlayEffects(effectPoint);
}

void Weapon::PlayEffects(glm::vec3 effectPoint) {
  const engine::Transform& shootPoint = *_weaponModel->ShootPoint;
  if (engine::Object* flash = _weaponVfxFactory->CreateMuzzleEffect(_weaponConfig->Name)) {
    // Parented first, because the local pose set next is relative to the new parent.
    flash->transform().SetParent(_weaponModel->Transform.Get(), true);
    flash->transform().SetLocalPositionAndRotation(shootPoint.localPosition(), shootPoint.localRotation());
  }
  // The bullet is optional: without a MuzzleConfig the weapon shows only its flash.
  if (!_weaponConfig->MuzzleConfig) return;
  if (BulletMuzzle* bullet = _bulletMuzzleFactory->Create(*_weaponConfig->MuzzleConfig)) {
    const glm::vec3 muzzle = shootPoint.position();
    // Aimed from the muzzle at the effect point rather than along the cast ray, so a shot cast
    // from the camera still shows a bullet leaving the gun and heading for the struck point.
    bullet->Launch(muzzle, Normalized(effectPoint - muzzle));
  }
}

// Only the first thing struck counts, so a wall on the shoot layers in front of the target gives
// false. Casts without spread and spends nothing.
bool Weapon::CanShootRaycastCheck(glm::vec3 targetPos) {
  engine::Ray ray;
  ray.origin = _weaponModel->Transform->position();
  ray.direction = Normalized(targetPos - ShootPointPosition());
  ShotHit hit;
  return CastShootRay(ray, hit) && hit.object->GetComponent<IDamagable>() != nullptr;
}

// Writes `hit` only when it returns true, and `hit.object` is then not null, which lets callers
// use it unchecked.
bool Weapon::CastShootRay(const engine::Ray& ray, ShotHit& hit) const {
  // A zero direction hits nothing.
  const std::optional<engine::physics::RaycastHit> found = _physics->Raycast(
      ray.origin, ray.direction, engine::physics::World::kUnlimited, _layersConfig->ShootLayer);
  if (!found || !found->object) return false;
  hit.point = found->point;
  hit.object = found->object.Get();
  hit.rigidBody = found->rigidBody.Get();
  return true;
}

void Weapon::ResetFireRate() {
  _fireRateFiretime = 0;
  _isFireRateReadyToAttack = false;
}

void Weapon::UpdateConfigPosAndRot() {
  _weaponConfig->Position = _weaponModel->Transform->localPosition();
  _weaponConfig->Rotation = _weaponModel->Transform->localRotation();
}

}  // namespace game
