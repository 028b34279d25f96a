#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/rx/reactive_command.h"
#include "engine/rx/reactive_property.h"
#include "engine/rx/subscription.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class WeaponItemView;
class WeaponConfig;
class SaveFeature;
class UiFactory;
class MoneyFeature;
class SoundFactory;
class PlayerFactory;
class GuidFeature;

// One row of the weapon list: a bought weapon is equipped by a click (saved as the selected weapon and put
// in the preview player's hand); one not bought opens the buy popup, whose buy pays the gold, adds the
// weapon at level 0 and equips it. The root component of the row template.
class WeaponItemViewModel final : public engine::Component, public engine::di::Injectable, public IInitable {
 public:
  // Set by the list before Init; the configurations live as long as the root scope.
  const game::WeaponConfig* WeaponConfig = nullptr;
  engine::rx::ReactiveProperty<bool> HaveGoldToBuy{false};
  engine::rx::ReactiveProperty<bool> IsSelected{false};
  engine::rx::ReactiveProperty<bool> IsPurchased{false};
  engine::rx::ReactiveCommand<> ClickedCommand;
  // Switches the row's button on or off (the buy guide).
  engine::rx::ReactiveCommand<bool> SetInteractableButton;
  std::string IconSprite;
  int GoldPrice = 0;

  WeaponItemView* View() const { return _view.Get(); }

  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;
  void UpdateIsPurchased();
  // The popup's buy. Refused for a weapon already bought or gold short of the price at this moment.
  void BuyWeapon();

  // "WeaponItemViewModel": {"_view": "path"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  void OnClicked();
  void Equip();
  void OpenBuyPopup();

  engine::Ref<WeaponItemView> _view;
  engine::Ref<SaveFeature> _saveFeature;
  UiFactory* _uiFactory = nullptr;
  MoneyFeature* _moneyFeature = nullptr;
  SoundFactory* _soundFactory = nullptr;
  PlayerFactory* _playerFactory = nullptr;
  engine::Ref<GuidFeature> _guidFeature;
  engine::rx::CompositeSubscription _subscriptions;
};

}  // namespace game
