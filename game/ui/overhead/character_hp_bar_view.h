#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/rx/subscription.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::ui {
class Image;
}

namespace game {

class CharacterHpBarViewModel;

class CharacterHpBarView final : public engine::Component, public IInitable {
 public:
  static constexpr float kFillTime = 0.3f;
  static constexpr float kTrailDelay = 0.3f;

  // Full bars, shown, bound once (an earlier Init's bindings end first).
  void Init() override;
  // The health fills tween to CurrentHp / MaxHp, the trailing fills after them; running tweens go on.
  // A MaxHp of 0 (or less) shows an empty bar.
  void UpdateBars();
  void ShowBar();
  void HideBar();

  // "CharacterHpBarView": {"_viewModel": "path", "_hpBarsContainer": "path", "_hpBarImgs": ["path", ...],
  //                        "_hpBarHitImgs": ["path", ...]}
  static void Register(engine::io::ComponentRegistry& registry);

 private:
  engine::Ref<CharacterHpBarViewModel> _viewModel;
  engine::Ref<engine::Transform> _hpBarsContainer;
  std::vector<engine::Ref<engine::ui::Image>> _hpBarImgs;
  std::vector<engine::Ref<engine::ui::Image>> _hpBarHitImgs;
  engine::rx::CompositeSubscription _bindings;
};

}  // namespace game
