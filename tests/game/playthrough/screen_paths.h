#pragma once
// The root scene's paths of what the playthroughs tap and look for, as a player meets them.
namespace test::screen {

inline constexpr const char* kPlay = "Canvas/MainMenuWindow/PlayButton";
inline constexpr const char* kBattleTab = "Canvas/MenuOverlayWindow/TopBar/BattleTabButton";
inline constexpr const char* kWeaponsTab = "Canvas/MenuOverlayWindow/TopBar/WeaponsTabButton";
inline constexpr const char* kClaim = "Canvas/WonWindow/Panel/NoThanksButton";
inline constexpr const char* kUpgrade = "Canvas/WeaponsUpgradeWindow/UpgradePanel/UpgradeButton";
inline constexpr const char* kBuy = "Canvas/WeaponsUpgradeWindow/WeaponAlert/Panel/BuyButton";
inline constexpr const char* kGuide = "Canvas/GuidWindow/Circle";
inline constexpr const char* kLost = "Canvas/LoseWindow";
inline constexpr const char* kRevive = "Canvas/LoseWindow/Panel/ReviveButton";
inline constexpr const char* kRestart = "Canvas/LoseWindow/Panel/NoThanksButton";

}  // namespace test::screen
