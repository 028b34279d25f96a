/*
 * Drives the weapon upgrade shop: a change of selected weapon or cash runs UpdateUi, which
 * recomputes the window's properties and stat rows from the save record and configuration. A press
 * of the upgrade button arrives as a command and either spends cash or requests a rewarded video.
 * Both routes end in Upgrade, which raises the saved level, saves the game and refreshes the
 * window.
 */
#include "game/ui/shop/weapons_upgrade_window_view_model.h"

#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/data/configs/all_weapons_config.h"
#include "game/services/guid/guid_feature.h"
#include "game/services/money_feature.h"
#include "game/services/save_feature.h"
#include "game/services/sdk_feature.h"
#include "game/services/sound_factory.h"
#include "game/tools/round_to_int.h"
#include "game/ui/ref_list.h"
#include "game/ui/shop/weapon_stat_view_model.h"
#include "game/ui/shop/weapons_upgrade_window_view.h"

namespace game {

void WeaponsUpgradeWindowViewModel::Inject(engine::di::Resolver& resolver) {
  _saveFeature = &resolver.Resolve<SaveFeature>();
  _allWeaponsConfig = &resolver.Resolve<AllWeaponsConfig>();
  _moneyFeature = &resolver.Resolve<MoneyFeature>();
  _sdkFeature = &resolver.Resolve<SdkFeature>();
  _soundFactory = &resolver.Resolve<SoundFactory>();
  _guidFeature = &resolver.Resolve<GuidFeature>();
}

void WeaponsUpgradeWindowViewModel::Init() {
  _subscriptions.Dispose();
  _subscriptions.Add(
      _saveFeature->GetSelectedWeaponName().Subscribe([this](game::WeaponName) { UpdateUi(); }));
  // Without a cash record the window is not told of balance changes, and affordability is
  // recomputed just when something else calls UpdateUi.
  if (std::shared_ptr<MoneySaveData> cash = _saveFeature->GetMoneySaveData(MoneyType::Cash))
    _subscriptions.Add(cash->Value.Subscribe([this](int) { UpdateUi(); }));
  _subscriptions.Add(UpgradeWeaponCommand.Subscribe([this] { OnUpgradePressed(); }));
  // Last, so the command already has its handler when the view connects the button to it.
  _view->Init();
}

void WeaponsUpgradeWindowViewModel::UpdateUi() {
  // The type needs its namespace here because the WeaponName property hides it inside this class.
  const game::WeaponName name = _saveFeature->GetSelectedWeaponName().Value();
  const WeaponConfig* config = _allWeaponsConfig->GetWeaponConfig(name);
  // Stored before the check below, so it can become null; UpgradeWeapon then does nothing, and the
  // properties keep the values of the previous refresh.
  _weaponSaveData = _saveFeature->GetBoughWeapon(name);
  // A repaired record always selects a bought, configured weapon.
  if (!config || !_weaponSaveData) {
    engine::log::Error("Weapon shop: the selected weapon {} is not bought or not configured", EnumName(name));
    return;
  }
  const int level = _weaponSaveData->UpgradeLevel.Value();
  const WeaponStats& stats = config->GetStatsByLevel(level);
  const WeaponStats& next = config->GetNextStatsByLevel(level);
  WeaponSprite.SetValue(config->Icon);
  WeaponName.SetValue(config->NameLocalizeTerm);
  WeaponLevel.SetValue(level + 1);
  // The price is a stat of the next level, not of the current one. It is rounded once and stored,
  // so the amount shown, compared with the balance and later deducted is the same whole number.
  UpgradePrice.SetValue(RoundToInt(next.GetStatValue(WeaponStatType::UpgradePrice)));
  const bool isMax = !config->HaveUpgrade(level);
  IsMaxUpgrade.SetValue(isMax);
  HaveCashToUpgrade.SetValue(_moneyFeature->HaveMoney(MoneyType::Cash, UpgradePrice.Value()));
  for (const engine::Ref<WeaponStatViewModel>& rowRef : _weaponStatViewModels) {
    WeaponStatViewModel* row = rowRef.Get();
    if (!row) continue;
    row->CurrentValue.SetValue(RoundToInt(stats.GetStatForViewValue(row->StatsType)));
    row->NextValue.SetValue(RoundToInt(next.GetStatForViewValue(row->StatsType)));
    row->IsMaxUpgrade.SetValue(isMax);
    // Runs after the row's values are written, on every refresh.
    row->Init();
  }
}

void WeaponsUpgradeWindowViewModel::OnUpgradePressed() {
  if (IsMaxUpgrade.Value()) return;  // the button is off there; a command run anyway must not go past
  if (HaveCashToUpgrade.Value()) {
    _moneyFeature->DecreaseMoney(MoneyType::Cash, UpgradePrice.Value());
    UpgradeWeapon();
    return;
  }
  // The reward goes to the weapon selected now, whatever is selected when it arrives.
  const game::WeaponName name = _saveFeature->GetSelectedWeaponName().Value();
  // The record is looked up again by name when the reward arrives, and Upgrade ignores a null one.
  _sdkFeature->ShowRewardVideo(
      0, _rewards.Request([this, name] { Upgrade(_saveFeature->GetBoughWeapon(name)); }));
}

void WeaponsUpgradeWindowViewModel::UpgradeWeapon() { Upgrade(_weaponSaveData); }

void WeaponsUpgradeWindowViewModel::Upgrade(const std::shared_ptr<WeaponSaveData>& weapon) {
  if (!weapon) return;
  const WeaponConfig* config = _allWeaponsConfig->GetWeaponConfig(weapon->Name);
  // At the last level (reached by a paid upgrade while a reward was pending, say) there is nothing to add.
  if (!config || !config->HaveUpgrade(weapon->UpgradeLevel.Value())) return;
  _guidFeature->PlayStep(GuidName::UpgradeWeapon);
  // A saved level of 2 becomes 3, which the window shows as level 4 with three marks lit.
  weapon->UpgradeLevel.SetValue(weapon->UpgradeLevel.Value() + 1);
  _saveFeature->SaveGame();
  // Needed because nothing here subscribes to the level, and a rewarded upgrade leaves the cash
  // unchanged. The parameter may refer to _weaponSaveData, which this call reassigns, so do not
  // read it afterwards.
  UpdateUi();
  _soundFactory->CreateSoundByName(SoundName::UpgradeWeapon, 1.0f);
}

void WeaponsUpgradeWindowViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WeaponsUpgradeWindowViewModel>(
      "WeaponsUpgradeWindowViewModel", [](WeaponsUpgradeWindowViewModel& c, const engine::io::Reader& r) {
        r.Need("_view", c._view);
        ReadRefList(r, "_weaponStatViewModels", c._weaponStatViewModels);
      });
}

}  // namespace game
