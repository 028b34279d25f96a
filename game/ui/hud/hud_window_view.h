#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/di/injectable.h"
#include "engine/rx/subscription.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class HudWindowViewModel;
class GoToAimAreaImg;
class SdkFeature;

// Binds the HUD's widgets: ammunition, reload bar, the crosshair's container and the go-to-aim area.
class HudWindowView final : public engine::Component, public engine::di::Injectable, public IInitable {
 public:
  static constexpr float kReloadFillDuration = 3;

  void Inject(engine::di::Resolver& resolver) override;
  void Init() override;
  // "{current}/{max}" from both current values.
  void UpdateAmmoAmountText();
  // Hides the crosshair, fills the bar over 3 s, then hides the bar and shows the crosshair. A fill
  // still running when the next reload comes finishes on its own schedule.
  void ReloadAnim();

  // "HudWindowView": {"ViewModel": "path", "_crossHairContainer": "path", "_goToAimArea": "path",
  //                   "_ammoAmountText": "path", "_reloadBar": "path", "_reloadBarFilledImg": "path"}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<HudWindowViewModel> ViewModel;
  engine::Ref<engine::Transform> _crossHairContainer;
  engine::Ref<GoToAimAreaImg> _goToAimArea;
  engine::Ref<engine::ui::Text> _ammoAmountText;
  engine::Ref<engine::Object> _reloadBar;
  engine::Ref<engine::ui::Image> _reloadBarFilledImg;
  SdkFeature* _sdkFeature = nullptr;  // a root-scope singleton: outlives the HUD
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game
