#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/rx/subscription.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class WeaponsUpgradeWindowViewModel;
struct WeaponsUiConfig;

// The shop window's widgets. The upgrade button's look (price colour, reward icon, captions, whether it
// can be pressed) is set in one place from both flags, so no widget keeps a colour from an earlier weapon.
class WeaponsUpgradeWindowView final : public engine::Component,
                                       public engine::di::Injectable,
                                       public IInitable {
 public:
  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;
  // Every level mark in the disabled colour.
  void ResetUpgradeMarksColor();

  static void Register(engine::io::ComponentRegistry& registry);

 private:
  void Apply(bool haveCash, bool isMax);

  engine::Ref<WeaponsUpgradeWindowViewModel> _viewModel;
  engine::Ref<engine::ui::Button> _upgrateButton;
  engine::Ref<engine::ui::Image> _weaponImg;
  engine::Ref<engine::Object> _upgradeByRewardIcon;
  engine::Ref<engine::ui::Image> _upgradeButtonArrowImg;
  engine::Ref<engine::ui::Image> _upgradeButtonMoneyImg;
  engine::Ref<engine::ui::Text> _weaponLevelPM;
  engine::Ref<engine::ui::Text> _nameLocalize;
  engine::Ref<engine::ui::Text> _upgradeText;
  engine::Ref<engine::ui::Text> _upgradePirceText;
  engine::Ref<engine::Object> _maxUpgradeText;
  std::vector<engine::Ref<engine::ui::Image>> _upgradeProgressMarksList;
  const WeaponsUiConfig* _weaponsUiConfig = nullptr;
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game
