/*
 * Decides what a click on a weapon row does and carries out the purchase. The saved game is the
 * source of truth: its bought list, selected name and gold feed IsPurchased, IsSelected and
 * HaveGoldToBuy, which the view and OnClicked read. A buy goes from OnClicked to the popup, back
 * through BuyEvent to BuyWeapon, and then through ClickedCommand again to equip the weapon.
 */
#include "game/ui/shop/weapon_item_view_model.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "game/characters/player_character_facade.h"
#include "game/characters/weapons/i_character_weapons_system.h"
#include "game/data/configs/weapon_config.h"
#include "game/flow/player_factory.h"
#include "game/services/guid/guid_feature.h"
#include "game/services/money_feature.h"
#include "game/services/save_feature.h"
#include "game/services/sound_factory.h"
#include "game/ui/shop/weapon_alert_view_model.h"
#include "game/ui/shop/weapon_item_view.h"
#include "game/ui/ui_factory.h"

namespace game {

void WeaponItemViewModel::Inject(engine::di::Resolver& resolver) {
  _saveFeature = &resolver.Resolve<SaveFeature>();
  _uiFactory = &resolver.Resolve<UiFactory>();
  _moneyFeature = &resolver.Resolve<MoneyFeature>();
  _soundFactory = &resolver.Resolve<SoundFactory>();
  _playerFactory = &resolver.Resolve<PlayerFactory>();
  _guidFeature = &resolver.Resolve<GuidFeature>();
}

void WeaponItemViewModel::Init() {
  _subscriptions.Dispose();
  // Needs WeaponConfig to be set already. The copies are made before the view's Init, which reads
  // them once.
  IconSprite = WeaponConfig->Icon;
  GoldPrice = WeaponConfig->GoldPrice;
  UpdateIsPurchased();
  _subscriptions.Add(_saveFeature->GetBoughtWeapons().ReactiveCollection.ObserveCountChanged(
      [this](size_t) { UpdateIsPurchased(); }));
  // Each row compares the new name with its own, so selecting one weapon also deselects the row
  // that had it before.
  _subscriptions.Add(_saveFeature->GetSelectedWeaponName().Subscribe(
      [this](WeaponName selected) { IsSelected.SetValue(selected == WeaponConfig->Name); }));
  // Without a gold record nothing is observed and HaveGoldToBuy keeps its value, false on a new
  // row.
  if (std::shared_ptr<MoneySaveData> gold = _saveFeature->GetMoneySaveData(MoneyType::Gold))
    _subscriptions.Add(gold->Value.Subscribe(
        [this](int) { HaveGoldToBuy.SetValue(_moneyFeature->HaveMoney(MoneyType::Gold, GoldPrice)); }));
  _subscriptions.Add(ClickedCommand.Subscribe([this] { OnClicked(); }));
  _view->Init();
}

void WeaponItemViewModel::UpdateIsPurchased() {
  IsPurchased.SetValue(_saveFeature->HaveWeaponInBought(WeaponConfig->Name));
}

void WeaponItemViewModel::OnClicked() {
  // A click on the weapon already equipped takes neither branch and only saves.
  if (IsPurchased.Value() && !IsSelected.Value())
    Equip();
  else if (!IsPurchased.Value())
    OpenBuyPopup();
  _saveFeature->SaveGame();
}

void WeaponItemViewModel::Equip() {
  // Changed before the preview is refreshed, since SelectWeapon below is not told which weapon to
  // take.
  _saveFeature->GetSelectedWeaponName().SetValue(WeaponConfig->Name);
  _soundFactory->CreateSoundByName(SoundName::EquipWeapon, 1.0f);
  // The preview player exists from the level's pre-start until the level starts; gone, it is skipped.
  PlayerCharacterFacade* preview = _playerFactory->PreviewPlayerCharacterFacade.Get();
  if (ICharacterWeaponsSystem* weapons = preview ? preview->WeaponsSystem : nullptr) {
    weapons->SelectWeapon();
    weapons->SpawnSelectedWeapon();
  }
}

void WeaponItemViewModel::OpenBuyPopup() {
  WeaponAlertViewModel* popup = _uiFactory->CreateWeaponAlertViewModel();
  if (!popup) return;  // the template could not be built (logged)
  popup->AmountToBuy.SetValue(GoldPrice);
  // What the row could pay now; gold that arrives later does not reach this popup.
  popup->HaveGoldToBuy.SetValue(HaveGoldToBuy.Value());
  // Holds a reference and not a bare this, so a buy does nothing if the row was removed while the
  // popup was open.
  popup->BuyEvent = [row = engine::Ref<WeaponItemViewModel>(this)] {
    if (WeaponItemViewModel* r = row.Get()) r->BuyWeapon();
  };
  _guidFeature->PlayStep(GuidName::BuyNewWeapon);
}

void WeaponItemViewModel::BuyWeapon() {
  const WeaponName name = WeaponConfig->Name;
  // Checked again at the moment of buying: the popup's flag is a snapshot from when it opened, and
  // gold or the bought list may have changed since.
  if (_saveFeature->HaveWeaponInBought(name)) {
    engine::log::Warning("Weapon shop: {} is bought already", EnumName(name));
    return;
  }
  if (!_moneyFeature->HaveMoney(MoneyType::Gold, GoldPrice)) {
    engine::log::Warning("Weapon shop: not enough gold for {}", EnumName(name));
    return;
  }
  auto bought = std::make_shared<WeaponSaveData>();
  bought->Name = name;
  // Changes the count that Init observes, which is how IsPurchased becomes true for this row.
  _saveFeature->GetBoughtWeapons().ReactiveCollection.Add(bought);
  _moneyFeature->DecreaseMoney(MoneyType::Gold, GoldPrice);
  _soundFactory->CreateSoundByName(SoundName::BuyNewWeapon, 1.0f);
  _guidFeature->PlayStep(GuidName::BuyNewWeapon);
  // Acts as a click on the row. IsPurchased must be true by now, so OnClicked equips the weapon
  // and then saves both the purchase and the payment; were it still false, the popup would open
  // again.
  ClickedCommand.Execute();
}

void WeaponItemViewModel::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<WeaponItemViewModel>(
      "WeaponItemViewModel",
      [](WeaponItemViewModel& c, const engine::io::Reader& r) { r.Need("_view", c._view); });
}

}  // namespace game
