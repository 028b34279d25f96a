#pragma once
#include "engine/rx/subscription.h"
#include "game/characters/weapons/character_weapons_system.h"

namespace engine::physics {
class World;
}

namespace game {

class PlayerCameraSystem;
struct LayersConfig;
struct AllWeaponsConfig;
class HudWindowViewModel;
class CameraFeature;
class SdkFeature;

// The player's (the playing player and the menu's preview): the saved weapon at its saved level, its
// ammunition, recoil and spray on the HUD, shots from the camera's centre that kick the crosshair and
// shake the camera, and on a touch device a shot only while the camera's centre rests on something
// damageable that the weapon can also see.
class PlayerCharacterWeaponsSystem final : public CharacterWeaponsSystem {
 public:
  void Inject(engine::di::Resolver& resolver);

  // The weapon, then its stats bound to the HUD and the crosshair initialised.
  void Init() override;
  // The saved selected weapon; one without a configuration gives way to the first bought one that has.
  void SelectWeapon() override;
  // The aim point along the live camera's forward, turned as the camera is.
  void SetAimTarget() override;
  void Attack() override;
  bool CheckCanAttack() override;

  // How far ahead of the muzzle a desktop shot aims when nothing damageable is in the camera's centre.
  static constexpr float kFreeAimDistance = 10;
  static constexpr float kAimPointDistance = 1000;
  static constexpr float kShotShakeAmplitude = 1.5f;
  static constexpr float kShotShakeFrequency = 0.05f;

 protected:
  // The saved level of the weapon, 0 when it is not bought.
  int UpgradeLevelOf(WeaponName name) const override;

 private:
  void BindHud();

  PlayerCameraSystem* _playerCameraSystem = nullptr;
  const LayersConfig* _layersConfig = nullptr;
  const AllWeaponsConfig* _allWeaponsConfig = nullptr;
  engine::Ref<HudWindowViewModel> _hudWindowViewModel;
  engine::Ref<CameraFeature> _cameraFeature;
  SdkFeature* _sdkFeature = nullptr;
  engine::physics::World* _physics = nullptr;
  engine::rx::CompositeSubscription _hudBindings;
};

}  // namespace game
