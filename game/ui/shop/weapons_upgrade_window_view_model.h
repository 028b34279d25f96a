#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/data/types/weapon_name.h"
#include "game/ui/reward_request.h"
#include "game/ui/window_base_view_model.h"

namespace engine::io {
class ComponentRegistry;
}

namespace game {

class WeaponsUpgradeWindowView;
class WeaponStatViewModel;
class SaveFeature;
class MoneyFeature;
class SdkFeature;
class SoundFactory;
class GuidFeature;
struct AllWeaponsConfig;
struct WeaponSaveData;

// The weapon shop's main window: the selected weapon's icon, name, level marks and next upgrade price,
// one row per stat comparing this level with the next, and the upgrade button, paid in cash or, when the
// cash is short, granted after a rewarded advertisement. It follows the selected weapon and the cash
// balance while hidden too.
class WeaponsUpgradeWindowViewModel final : public WindowBaseViewModel {
 public:
  engine::rx::ReactiveProperty<std::string> WeaponSprite;
  // The localisation term of the weapon's name.
  engine::rx::ReactiveProperty<std::string> WeaponName;
  // Saved upgrade level + 1.
  engine::rx::ReactiveProperty<int> WeaponLevel{0};
  engine::rx::ReactiveProperty<int> UpgradePrice{0};
  engine::rx::ReactiveProperty<bool> IsMaxUpgrade{false};
  engine::rx::ReactiveProperty<bool> HaveCashToUpgrade{false};
  engine::rx::ReactiveCommand<> UpgradeWeaponCommand;

  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;
  // Recomputes everything shown from the saved selected weapon, its level and the cash.
  void UpdateUi();
  // One upgrade of the weapon selected at the last refresh; nothing at its last level.
  void UpgradeWeapon();

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  void OnUpgradePressed();
  void Upgrade(const std::shared_ptr<WeaponSaveData>& weapon);

  engine::Ref<WeaponsUpgradeWindowView> _view;
  std::vector<engine::Ref<WeaponStatViewModel>> _weaponStatViewModels;
  std::shared_ptr<WeaponSaveData> _weaponSaveData;
  engine::Ref<SaveFeature> _saveFeature;
  const AllWeaponsConfig* _allWeaponsConfig = nullptr;
  MoneyFeature* _moneyFeature = nullptr;
  SdkFeature* _sdkFeature = nullptr;
  SoundFactory* _soundFactory = nullptr;
  engine::Ref<GuidFeature> _guidFeature;
  RewardRequests _rewards{*this};
};

}  // namespace game
