#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/subscription.h"
#include "game/ui/initable.h"

namespace engine::io {
class ComponentRegistry;
}
namespace engine::ui {
class Image;
}

namespace game {

class CrosshairViewModel;

// The crosshair's parts and hit markers. A part's local position is its place in its parent with y up
// (its anchored position, y flipped); its up direction is its local rotation applied to +Y, so a part
// authored turned moves along its own axis, outward from the centre.
class CrosshairView final : public engine::Component, public IInitable {
 public:
  static constexpr float kKickTime = 0.1f;     // out, then the same back
  static constexpr float kHitMoveTime = 0.1f;  // out, then the same back
  static constexpr float kHitFadeIn = 0.2f;
  static constexpr float kHitFadeOut = 0.3f;

  // Puts the crosshair back to its authored layout with the current spray, hides the hit markers and binds
  // once, ending an earlier Init's bindings. Kicks and flashes still running are dropped first, the hit
  // markers back at rest, so no displaced position is recorded.
  void Init() override;
  // Records the authored local positions, the first time only.
  void SetDefaultCrosshairPosition();
  void ResetCrosshairPositions();
  // Rest position of every part: its authored one pushed out along its up by the spray.
  void UpdateCrosshairPos();
  // One shot: every part out along its up by the recoil and back to rest, in 0.2 s.
  void RecoilCrosshair();
  // One hit: the markers jump out and back and flash for 0.5 s.
  void HittedAnim();

  // "CrosshairView": {"_viewModel": "path", "_crosshairImageParts": ["path", ...],
  //                   "_crosshairHittedImageParts": ["path", ...], "_defaultCrosshairOffsetScale": 1,
  //                   "_crosshairRecoilOffsetScale": 1, "_crosshairHitOffsetScale": 1}
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  void OnDestroy() override;

 private:
  // The tweens of the current Init: dropping the anchor drops them all.
  const std::shared_ptr<engine::Anchor>& Tweens();
  void DropTweens();

  engine::Ref<CrosshairViewModel> _viewModel;
  std::vector<engine::Ref<engine::ui::Image>> _crosshairImageParts;
  std::vector<engine::Ref<engine::ui::Image>> _crosshairHittedImageParts;
  // By part, in list order.
  std::vector<glm::vec3> _defaultCrosshairPartsPositions;
  std::vector<glm::vec3> _crosshairPartsPositions;
  std::vector<glm::vec3> _crosshairHitPartsPositions;
  float _defaultCrosshairOffsetScale = 1;
  float _crosshairRecoilOffsetScale = 1;
  float _crosshairHitOffsetScale = 1;
  engine::rx::CompositeSubscription _bindings;
  std::shared_ptr<engine::Anchor> _tweens;
};

}  // namespace game
