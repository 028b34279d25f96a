#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/io/authored_event.h"
#include "game/data/types/enum_info.h"
#include "game/services/guid/guids.h"

namespace engine {
class Camera;
class Routine;
}  // namespace engine
namespace engine::io {
class ComponentRegistry;
}
namespace engine::ui {
class Button;
class ScrollRect;
}  // namespace engine::ui

namespace game {

class SaveFeature;
class GuidWindowView;
class ILevelCamerasProvider;
struct GuidStepSaveData;

// The tutorial guides: plays one authored step of a guide at a time, remembers each guide's progress in
// the save record and keeps the highlight circle on its target. A scene component of the root scene.
//
// Beyond the steps as authored: a guide is played from the shop only once TryPlayGuid has offered it on
// its level of the first loop (in this run or, by the saved level, an earlier one), so a shop action on an
// earlier level neither plays its steps early nor leaves controls switched off; a step index past every
// definition finishes the guide; the buy guide offered with the MP5 already owned counts as done.
class GuidFeature final : public engine::Component, public engine::di::Injectable {
 public:
  std::vector<game::Guids> Guids;  // editor data; several definitions may share a name

  // Also tells the save service how many steps each guide has, so a stored index is kept within them.
  void Inject(engine::di::Resolver& resolver) override;

  // Starts the guide from its first step when it is not done and the saved level is `onLevel` (0-based)
  // on the first loop. Called by the level pre-start every time the menu opens.
  void TryPlayGuid(GuidName name, int onLevel);
  // The shop's request: plays the guide's current step, once it has been offered and while it is not done.
  void PlayStep(GuidName guidName);
  // Plays the current step one frame from now: its groups, one frame each, events before switches.
  engine::Routine PlayStepIE(GuidName guidName);

  void HandleGuidCircle(const GuidCircleSettings& settings);
  void HandleStepEvent(const engine::io::AuthoredEvent<GuidElements>& event, GuidElements& group);
  void HandleStepObject(const engine::Ref<engine::Object>& object, bool active);
  void HandleButtons(const engine::Ref<engine::ui::Button>& button, bool active);
  void HandleScroll(const engine::Ref<engine::ui::ScrollRect>& scrollView, bool active);
  // Takes the circle off the screen mid-guide (a level starting: it would sit over the HUD).
  void HideCircle();

  bool IsGuidDone(GuidName name);
  bool IsCircleShown() const;

  // "GuidFeature": {"Guids": [...]} (the records' layout is in guids.h)
  static void Register(engine::io::ComponentRegistry& registry);

 protected:
  // Keeps a circle that has arrived on its anchor.
  void Update() override;

 private:
  bool IsStarted(GuidName name);
  // Where the anchor shows on the screen; nothing when it (or, for a world anchor, the level camera) is
  // gone.
  std::optional<glm::vec2> AnchorScreenPoint(const GuidCircleSettings& settings) const;
  void PlaceCircle(glm::vec2 screenPoint);
  glm::vec2 AnchoredPositionFor(glm::vec2 screenPoint) const;
  void SetGroup(const GuidElements& group, bool active);

  const GuidCircleSettings* _currentGuidCircleSettings = nullptr;  // points into Guids
  bool _circleAnimDone = false;
  engine::Ref<SaveFeature> _saveFeature;
  engine::Ref<GuidWindowView> _guidWindowView;
  ILevelCamerasProvider* _levelCameras = nullptr;
  // The level each guide was offered on, as the last TryPlayGuid gave it.
  std::array<std::optional<int>, EnumCount<GuidName>()> _onLevels{};
};

}  // namespace game
