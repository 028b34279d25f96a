#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "game/weapons/i_weapon.h"

namespace engine {
class Object;
struct Ray;
}  // namespace engine

namespace engine::di {
class Resolver;
}

namespace engine::physics {
class RigidBody;
class World;
}  // namespace engine::physics

namespace game {

class BulletMuzzleFactory;
class CameraFeature;
class SoundFactory;
class WeaponModel;
class WeaponVfxFactory;
struct LayersConfig;

// The logic of one hitscan gun, one per weapon scope. Keeps its own copy of its level's stats, counts the
// time since the last shot against FireRate, spends a round per shot, casts one spread ray per shot on
// the shoot layers and hands its one hit record to whatever damageable thing it strikes.
class Weapon final : public IWeapon {
 public:
  explicit Weapon(int upgradeLevel = 0) : _upgradeLevel(upgradeLevel) {}

  void Inject(engine::di::Resolver& resolver);
  void Init() override;

  WeaponStats& Stats() override { return _stats; }
  void SetStats(WeaponStats stats) override { _stats = std::move(stats); }
  int UpgradeLevel() const override { return _upgradeLevel; }
  void SetUpgradeLevel(int level) override { _upgradeLevel = level; }
  const std::shared_ptr<game::DamageData>& DamageData() const override { return _damageData; }
  void SetDamageData(std::shared_ptr<game::DamageData> damageData) override {
    _damageData = std::move(damageData);
  }
  bool IsFireRateReadyToAttack() const override { return _isFireRateReadyToAttack; }
  void SetIsFireRateReadyToAttack(bool ready) override { _isFireRateReadyToAttack = ready; }
  game::WeaponConfig* WeaponConfig() const override { return _weaponConfig; }
  void SetWeaponConfig(game::WeaponConfig* config) override { _weaponConfig = config; }
  // Nothing in the game sets or reads it.
  bool HaveAmmo = false;

  void Attack(glm::vec3 targetPos, engine::Object* owner, bool isFromCamera) override;
  void OverrideStats(const WeaponStats& stats) override;
  bool CheckCanAttack() override;
  bool CheckHaveAmmo() override;
  bool CanShootRaycastCheck(glm::vec3 targetPos) override;
  void ReloadSound() override;
  void Reload() override;
  void UpdateFireRate() override;

  // How far a shot from the camera reaches for its target, and where a miss's effects point.
  static constexpr float kShotReach = 1000;

 private:
  // The first thing on the shoot layers along `ray`: its point, the struck collider's own object and the
  // rigid body on that object, if any.
  struct ShotHit {
    glm::vec3 point{0.0f};
    engine::Object* object = nullptr;
    engine::physics::RigidBody* rigidBody = nullptr;
  };
  bool CastShootRay(const engine::Ray& ray, ShotHit& hit) const;
  void PlayEffects(glm::vec3 effectPoint);
  glm::vec3 ShootPointPosition() const;
  // Development aids: nothing in the game calls them.
  void ResetFireRate();
  void UpdateConfigPosAndRot();

  WeaponStats _stats;
  int _upgradeLevel = 0;
  std::shared_ptr<game::DamageData> _damageData;
  bool _isFireRateReadyToAttack = false;
  float _fireRateFiretime = 0;

  game::WeaponConfig* _weaponConfig = nullptr;
  WeaponModel* _weaponModel = nullptr;
  const LayersConfig* _layersConfig = nullptr;
  WeaponVfxFactory* _weaponVfxFactory = nullptr;
  SoundFactory* _soundFactory = nullptr;
  BulletMuzzleFactory* _bulletMuzzleFactory = nullptr;
  engine::physics::World* _physics = nullptr;
  // The camera that draws the game, for shots from the screen centre; optional.
  CameraFeature* _cameraFeature = nullptr;
};

}  // namespace game
