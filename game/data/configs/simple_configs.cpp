// Readers of the assets that are plain values.
#include "game/data/configs/ad_config.h"
#include "game/data/configs/bullet_muzzle_config.h"
#include "game/data/configs/camera_config.h"
#include "game/data/configs/config_checks.h"
#include "game/data/configs/config_loader.h"
#include "game/data/configs/layers_config.h"
#include "game/data/configs/level_config.h"
#include "game/data/configs/menu_overlay_ui_config.h"
#include "game/data/configs/weapons_ui_config.h"

namespace game {

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, AdConfig& out) {
  r.Need("TimeToShowFullScreen", out.TimeToShowFullScreen);
  // Runs after the value is read, since it judges the parsed number and uses the child reader just
  // to locate a report.
  detail::CheckDuration(loader, r.Child("TimeToShowFullScreen"), out.TimeToShowFullScreen);
  r.Need("CanShowFullScreen", out.CanShowFullScreen);
}

// The loader is unnamed here because neither value is checked beyond its type; the parameter stays
// so that ConfigLoader::Load can call every ReadConfig the same way.
void ReadConfig(ConfigLoader&, const engine::io::Reader& r, BulletMuzzleConfig& out) {
  r.Need("Template", out.Template);
  r.Need("Speed", out.Speed);
}

void ReadConfig(ConfigLoader&, const engine::io::Reader& r, CameraConfig& out) {
  // Both speeds are required whatever the platform, so one file serves desktop and mobile.
  r.Need("LookAroundIdleCameraRotationSpeedPC", out.LookAroundIdleCameraRotationSpeedPC);
  r.Need("LookAroundIdleCameraRotationSpeedMobile", out.LookAroundIdleCameraRotationSpeedMobile);
  r.Need("LookAroundIdleXClampAngle", out.LookAroundIdleXClampAngle);
  r.Need("LookAroundIdleYClampAngle", out.LookAroundIdleYClampAngle);
}

void ReadConfig(ConfigLoader& loader, const engine::io::Reader& r, LayersConfig& out) {
  // The file holds layer names, not a number, so the mask goes through ReadLayerMask instead of
  // Need. An unknown name is reported and left out of the mask.
  out.ShootLayer = detail::ReadLayerMask(loader, r.Child("ShootLayer"));
  out.PlayerAutoAttackLayer = detail::ReadLayerMask(loader, r.Child("PlayerAutoAttackLayer"));
  // This one stays a name, because it stands for a single layer and not a set.
  r.Need("CharacterKilledRagdollLayerString", out.CharacterKilledRagdollLayerString);
  const std::string& killed = out.CharacterKilledRagdollLayerString;
  // The empty test comes first, so an empty name is reported without a table lookup. The name is
  // kept even when it is unknown, so users of the config can still meet one that has no layer.
  if (killed.empty() || loader.layers(r).NameToLayer(killed) < 0)
    loader.Report(r.Child("CharacterKilledRagdollLayerString"), "unknown layer '" + killed + "'");
}

// Load also rejects keys that no reader asked for, so a new reward field in the JSON needs a
// matching Need here.
void ReadConfig(ConfigLoader&, const engine::io::Reader& r, LevelConfig& out) {
  r.Need("GoldRewardAmount", out.GoldRewardAmount);
  r.Need("CashRewardAmount", out.CashRewardAmount);
}

// A colour that is missing from the file throws, so the zero defaults of the struct do not survive
// a successful load.
void ReadConfig(ConfigLoader&, const engine::io::Reader& r, MenuOverlayUiConfig& out) {
  r.Need("NavButtonSelectedColor", out.NavButtonSelectedColor);
  r.Need("NavButtonUnselectedColor", out.NavButtonUnselectedColor);
}

// Templates and sprites are read as plain path strings; whether the files exist is not tested
// here.
void ReadConfig(ConfigLoader&, const engine::io::Reader& r, WeaponsUiConfig& out) {
  r.Need("WeaponItemViewModelTemplate", out.WeaponItemViewModelTemplate);
  r.Need("WeaponAlertViewModelTemplate", out.WeaponAlertViewModelTemplate);
  r.Need("SelectedWeaponSprite", out.SelectedWeaponSprite);
  r.Need("DeselectedWeaponSprite", out.DeselectedWeaponSprite);
  r.Need("DontHaveMoneyToBuyTextColor", out.DontHaveMoneyToBuyTextColor);
  r.Need("UpgradeWeaponBarActiveColor", out.UpgradeWeaponBarActiveColor);
  r.Need("UpgradeWeaponBarDisabledColor", out.UpgradeWeaponBarDisabledColor);
}

}  // namespace game
