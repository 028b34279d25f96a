/*
 * Takes the player's weapon from the saved choice to the shot. Init selects and spawns it, then
 * BindHud subscribes the HUD and the crosshair to its stats; the bindings belong to the weapon
 * held at that moment, so binding has to follow the spawn. CheckCanAttack does more than answer,
 * as it also stores the target position it finds. Attack then fires from the camera and adds the
 * feedback on screen.
 */
#include "game/characters/weapons/player_character_weapons_system.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/di/resolver.h"
#include "engine/physics/world.h"
#include "game/characters/camera/player_camera_system.h"
#include "game/characters/character_model.h"
#include "game/characters/i_damagable.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/data/configs/layers_config.h"
#include "game/data/configs/weapon_config.h"
#include "game/services/camera_feature.h"
#include "game/services/save_feature.h"
#include "game/services/sdk_feature.h"
#include "game/tools/round_to_int.h"
#include "game/ui/hud/crosshair_view_model.h"
#include "game/ui/hud/hud_window_view_model.h"
#include "game/weapons/i_weapon.h"
#include "game/weapons/weapon_facade.h"
#include "game/weapons/weapon_model.h"

namespace game {

void PlayerCharacterWeaponsSystem::Inject(engine::di::Resolver& resolver) {
  CharacterWeaponsSystem::Inject(resolver);
  _playerCameraSystem = &resolver.Resolve<PlayerCameraSystem>();
  _layersConfig = &resolver.Resolve<LayersConfig>();
  _allWeaponsConfig = &resolver.Resolve<AllWeaponsConfig>();
  _hudWindowViewModel = &resolver.Resolve<HudWindowViewModel>();
  _cameraFeature = &resolver.Resolve<CameraFeature>();
  _sdkFeature = &resolver.Resolve<SdkFeature>();
  _physics = &resolver.Resolve<engine::physics::World>();
}

void PlayerCharacterWeaponsSystem::Init() {
  SelectWeapon();
  SpawnSelectedWeapon();
  BindHud();
  if (HudWindowViewModel* hud = _hudWindowViewModel.Get())
    if (CrosshairViewModel* crosshair = hud->CrosshairViewModel.Get()) crosshair->Init();
}

void PlayerCharacterWeaponsSystem::BindHud() {
  // Old subscriptions go first, even if there is nothing new to bind, so a repeated call neither
  // doubles the updates nor leaves the HUD listening to a former weapon.
  _hudBindings.Dispose();
  IWeapon* weapon = Weapon();
  HudWindowViewModel* hud = _hudWindowViewModel.Get();
  if (!weapon || !hud) return;
  WeaponStats& stats = weapon->Stats();
  // The handlers live as long as their subscriptions, so they hold Refs and skip a window that has
  // been destroyed meanwhile.
  engine::Ref<HudWindowViewModel> hudRef = hud;
  engine::Ref<CrosshairViewModel> crosshair = hud->CrosshairViewModel;
  auto bind = [&](WeaponStatType type, auto apply) {
    // A stat the weapon does not have gets no subscription, and its HUD value stays as it was.
    if (WeaponStat* stat = stats.GetStat(type)) _hudBindings.Add(stat->Value.Subscribe(apply));
  };
  bind(WeaponStatType::MaxAmmo, [hudRef](const float& v) {
    if (hudRef) hudRef->MaxAmmoAmount.SetValue(RoundToInt(v));
  });
  bind(WeaponStatType::CurrentAmmo, [hudRef](const float& v) {
    if (hudRef) hudRef->CurrentAmmoAmount.SetValue(RoundToInt(v));
  });
  bind(WeaponStatType::RecoilForce, [crosshair](const float& v) {
    if (crosshair) crosshair->RecoilForce.SetValue(v);
  });
  bind(WeaponStatType::SprayAngle, [crosshair](const float& v) {
    if (crosshair) crosshair->Spray.SetValue(v);
  });
}

void PlayerCharacterWeaponsSystem::SelectWeapon() {
  const WeaponName saved = _saveFeature->GetSelectedWeaponName().Value();
  // Set before the check, so the saved name remains the choice when no bought weapon has a
  // configuration either. The fallback below changes this field and leaves the save alone.
  SelectedWeaponName = saved;
  if (_allWeaponsConfig->GetWeaponConfig(saved)) return;
  // The record is outside input: a stored weapon may not exist in this version of the game.
  for (const auto& bought : _saveFeature->GetBoughtWeapons().ListData)
    if (bought && _allWeaponsConfig->GetWeaponConfig(bought->Name)) {
      engine::log::Warning("The saved weapon {} has no configuration; carrying the bought {}",
                           static_cast<int>(saved), EnumName(bought->Name));
      SelectedWeaponName = bought->Name;
      return;
    }
  engine::log::Warning("The saved weapon {} has no configuration and no bought weapon has one",
                       static_cast<int>(saved));
}

int PlayerCharacterWeaponsSystem::UpgradeLevelOf(WeaponName name) const {
  // The weapon factory clamps a stored level beyond the configured ones, with a warning.
  const std::shared_ptr<WeaponSaveData> bought = _saveFeature->GetBoughWeapon(name);
  return bought ? bought->UpgradeLevel.Value() : 0;
}

void PlayerCharacterWeaponsSystem::SetAimTarget() {
  const engine::Transform* camera = _playerCameraSystem->GetCameraTransform();
  engine::Transform* aimPoint = _characterModel->ShootAimPoint().Get();
  if (!camera || !aimPoint) return;
  // The rotation comes first because the next line uses the point's own forward. With the camera
  // at (0, 2, 0) looking along +x, the point lands at (1000, 2, 0).
  aimPoint->SetRotation(camera->rotation());
  aimPoint->SetPosition(camera->position() + kAimPointDistance * aimPoint->forward());
}

void PlayerCharacterWeaponsSystem::Attack() {
  Shoot(true);
  if (HudWindowViewModel* hud = _hudWindowViewModel.Get())
    if (CrosshairViewModel* crosshair = hud->CrosshairViewModel.Get()) crosshair->RecoilCommand.Execute();
  if (CameraFeature* cameras = _cameraFeature.Get())
    cameras->Shake(kShotShakeAmplitude, kShotShakeFrequency, CameraFeature::kShotShakeDuration);
}

bool PlayerCharacterWeaponsSystem::CheckCanAttack() {
  IWeapon* weapon = Weapon();
  // A refusal by the weapon itself ends the check before the raycast and leaves the stored target
  // unchanged.
  if (!weapon || !weapon->CheckCanAttack()) return false;
  if (const engine::Transform* camera = _playerCameraSystem->GetCameraTransform()) {
    const auto hit =
        _physics->Raycast(camera->position(), camera->forward(), engine::physics::World::kUnlimited,
                          _layersConfig->PlayerAutoAttackLayer);
    const engine::Object* struck = hit ? hit->object.Get() : nullptr;
    if (struck && struck->GetComponent<IDamagable>()) {
      // The target is stored before the weapon's own line check, so it changes even when that
      // check says no. The answer is final here: the free aim below is not tried.
      SetAttackTargetPos(hit->point);
      return weapon->CanShootRaycastCheck(hit->point);
    }
  }
  if (_sdkFeature->IsMobile()) return false;
  // Weapon() was not null above, so the facade it came from is there.
  const engine::Transform& muzzle = *SelectedSpawnedWeaponFacade()->Model->ShootPoint;
  // With the muzzle at (0, 1, 0) facing +z, the target becomes (0, 1, 10).
  SetAttackTargetPos(muzzle.position() + kFreeAimDistance * muzzle.forward());
  return true;
}

}  // namespace game
