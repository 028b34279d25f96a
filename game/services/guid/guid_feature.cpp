/*
 * Plays a guide step as a routine that goes through the matching definitions in Guids, runs each
 * group's events, waits a frame and then applies its switches. The step index and the done flag
 * live in the save record, and a step is chosen from them when its routine resumes. The highlight
 * circle is tweened to its anchor first; after that Update holds it there every frame. Routines
 * and the circle keep references into Guids, so that list must not be changed while the component
 * is in use.
 */
#include "game/services/guid/guid_feature.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/di/resolver.h"
#include "engine/io/component_registry.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/data/types/weapon_name.h"
#include "game/services/camera_feature.h"
#include "game/services/save_feature.h"
#include "game/ui/guid_window_view.h"

namespace game {

namespace {
// The scale, the move and the turn share this length, so they end together.
constexpr float kCircleTweenSeconds = 0.5f;
}  // namespace

void GuidFeature::Inject(engine::di::Resolver& resolver) {
  _saveFeature = &resolver.Resolve<SaveFeature>();
  _guidWindowView = &resolver.Resolve<GuidWindowView>();
  // May be null. Only a circle anchored to a world object needs it, and AnchorScreenPoint checks
  // it.
  _levelCameras = resolver.TryResolve<ILevelCamerasProvider>();
  for (const game::Guids& guid : Guids) {
    // Several definitions may share a name, so the longest one sets the limit: 3 and 5 steps give
    // 5. A larger limit already there is kept.
    int& steps = _saveFeature->limits().guidSteps[static_cast<size_t>(guid.Name)];
    steps = std::max(steps, static_cast<int>(guid.GuidSteps.size()));
  }
}

bool GuidFeature::IsGuidDone(GuidName name) { return _saveFeature->GetGuidStepSaveData(name)->IsDone; }

void GuidFeature::TryPlayGuid(GuidName name, int onLevel) {
  // Recorded before any early return, so later shop requests pass IsStarted even when nothing
  // starts here. Offered on level 2 with the save at level 3, the guide does not start now, but
  // PlayStep can still go on with it.
  _onLevels[static_cast<size_t>(name)] = onLevel;
  // The buy guide leads to buying the MP5; one owned before the guide is offered leaves it nothing to show
  // (its row would be the only one left on, and pressing it buys nothing).
  if (name == GuidName::BuyNewWeapon && _saveFeature->HaveWeaponInBought(WeaponName::MP5))
    _saveFeature->GetGuidStepSaveData(name)->IsDone = true;
  if (IsGuidDone(name)) return;
  const LevelSaveData& level = _saveFeature->GetLevelSaveData();
  if (level.CurrentLevel.Value() != onLevel || level.LevelsLoopsAmount.Value() != 0) return;
  // A guide left halfway starts over each time it is offered on its level. The routine reads the
  // index a frame later, so it sees this 0.
  _saveFeature->GetGuidStepSaveData(name)->StepId = 0;
  StartRoutine(PlayStepIE(name));
}

// For a guide offered on level 2: saved level 1 of the first loop is too early, level 2 passes,
// and so does level 0 once a loop is complete. A guide not offered in this run has no level and
// does not pass.
bool GuidFeature::IsStarted(GuidName name) {
  const std::optional<int>& onLevel = _onLevels[static_cast<size_t>(name)];
  if (!onLevel) return false;
  const LevelSaveData& level = _saveFeature->GetLevelSaveData();
  return level.LevelsLoopsAmount.Value() > 0 || level.CurrentLevel.Value() >= *onLevel;
}

void GuidFeature::PlayStep(GuidName guidName) {
  if (!IsStarted(guidName) || IsGuidDone(guidName)) return;
  StartRoutine(PlayStepIE(guidName));
}

// Waits one frame at the start and one per group, so a step with two turn-on groups and one
// turn-off group takes four waits.
engine::Routine GuidFeature::PlayStepIE(GuidName guidName) {
  co_await engine::NextFrame{};
  const std::shared_ptr<GuidStepSaveData> progress = _saveFeature->GetGuidStepSaveData(guidName);
  // Checked again after the wait, because another routine may have finished the guide meanwhile.
  if (IsGuidDone(guidName)) co_return;
  // Every definition of the guide plays the same index, even while another routine moves it on.
  const int stepId = progress->StepId;
  bool played = false;
  for (game::Guids& guid : Guids) {
    if (guid.Name != guidName) continue;
    const int count = static_cast<int>(guid.GuidSteps.size());
    // A definition too short for this index sits the step out while longer ones play it.
    if (stepId < 0 || stepId >= count) continue;
    played = true;
    GuidStep& step = guid.GuidSteps[static_cast<size_t>(stepId)];
    // With 3 steps this holds at index 2. The first definition to reach its last step marks the
    // whole guide done.
    if (stepId + 1 >= count) {
      // Saved before the groups play, so the guide stays done even if the game stops during them.
      progress->IsDone = true;
      _saveFeature->SaveGame();
    }
    for (GuidElements& group : step.TurnOnElements) {
      // Events go first because they may open a window or set the circle's anchor; the frame in
      // between lets that take effect before the switches and the circle use it.
      for (const auto& event : group.Events) HandleStepEvent(event, group);
      co_await engine::NextFrame{};
      SetGroup(group, true);
      // Runs for every turn-on group, so the last one decides whether and where the circle stays.
      // Turn-off groups leave it alone.
      HandleGuidCircle(group.CircleSettings);
    }
    for (GuidElements& group : step.TurnOffElements) {
      for (const auto& event : group.Events) HandleStepEvent(event, group);
      co_await engine::NextFrame{};
      SetGroup(group, false);
    }
  }
  // Also reached when the guide has no definition or no steps at all.
  if (!played) {
    // Past the last step of every definition (two requests played one step twice): nothing is left.
    progress->IsDone = true;
    _saveFeature->SaveGame();
    co_return;
  }
  // Moves on only after all the groups have played. The new index is not saved here; it waits for
  // the next save made elsewhere.
  progress->StepId += 1;
}

// The helpers look up each reference and skip the ones that are gone, so one destroyed target does
// not stop the rest of the group.
void GuidFeature::SetGroup(const GuidElements& group, bool active) {
  for (const engine::Ref<engine::Object>& object : group.Objects) HandleStepObject(object, active);
  for (const engine::Ref<engine::ui::Button>& button : group.Buttons) HandleButtons(button, active);
  for (const engine::Ref<engine::ui::ScrollRect>& scroll : group.ScrollRects) HandleScroll(scroll, active);
}

void GuidFeature::HandleStepEvent(const engine::io::AuthoredEvent<GuidElements>& event, GuidElements& group) {
  event.Invoke(group);
}

void GuidFeature::HandleStepObject(const engine::Ref<engine::Object>& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}

void GuidFeature::HandleButtons(const engine::Ref<engine::ui::Button>& button, bool active) {
  if (engine::ui::Button* b = button.Get()) b->SetInteractable(active);
}

void GuidFeature::HandleScroll(const engine::Ref<engine::ui::ScrollRect>& scrollView, bool active) {
  if (engine::ui::ScrollRect* s = scrollView.Get()) s->SetEnabled(active);
}

bool GuidFeature::IsCircleShown() const {
  const engine::ui::Image* circle = _guidWindowView ? _guidWindowView->CircleImg.Get() : nullptr;
  return circle && circle->object().activeSelf();
}

// Clearing the pointer stops Update from placing the circle. A tween still running is not stopped,
// but its completion only sets a flag that Update ignores while the pointer is null.
void GuidFeature::HideCircle() {
  _currentGuidCircleSettings = nullptr;
  if (engine::ui::Image* circle = _guidWindowView ? _guidWindowView->CircleImg.Get() : nullptr)
    circle->object().SetActive(false);
}

void GuidFeature::HandleGuidCircle(const GuidCircleSettings& settings) {
  engine::ui::Image* circle = _guidWindowView ? _guidWindowView->CircleImg.Get() : nullptr;
  if (!settings.ActiveMode || !circle) {
    HideCircle();
    return;
  }
  // The address is kept beyond this call, so the settings must be an element of Guids and not a
  // temporary.
  _currentGuidCircleSettings = &settings;
  circle->object().SetActive(true);
  // Keeps Update off the position while the tween is moving it.
  _circleAnimDone = false;

  engine::Transform& t = circle->transform();
  // The target is worked out once, at the start. If the anchor moves during the tween, Update
  // corrects the position after arrival.
  engine::tween::Sequence sequence = engine::tween::NewSequence();
  sequence.Append(engine::tween::Scale(t, settings.Scale, kCircleTweenSeconds));
  // A world anchor without a level camera, or an anchor already gone, leaves the circle where it is.
  if (std::optional<glm::vec2> target = AnchorScreenPoint(settings))
    sequence.Join(engine::tween::MoveAnchored(engine::ui::RectOf(circle->object()),
                                              AnchoredPositionFor(*target), kCircleTweenSeconds));
  sequence.Join(
      engine::tween::RotateLocal(t, glm::quat(glm::radians(settings.Rotation)), kCircleTweenSeconds));
  // The callback uses this component, so the sequence is linked to it.
  sequence.OnComplete([this] { _circleAnimDone = true; }).LinkTo(*this);
}

// When the anchor has no screen point, the circle stays at its last position.
void GuidFeature::Update() {
  if (!_currentGuidCircleSettings || !_circleAnimDone) return;
  if (std::optional<glm::vec2> at = AnchorScreenPoint(*_currentGuidCircleSettings)) PlaceCircle(*at);
}

std::optional<glm::vec2> GuidFeature::AnchorScreenPoint(const GuidCircleSettings& settings) const {
  engine::Transform* anchor = settings.LockToUiElement.Get();
  if (!anchor) return std::nullopt;
  // A UI anchor already has a screen rectangle, so no camera is needed for it.
  if (!settings.IsLockUiInWorldPos) return engine::ui::RectOf(anchor->object()).ComputeScreenRect().center();
  // The level's camera: in the menu the camera service still names the previous level's (or the hidden
  // root camera), which draws nothing any more.
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::VirtualCamera> virtualCamera;
  if (!_levelCameras || !_levelCameras->GetLevelCameras(camera, virtualCamera) || !camera)
    return std::nullopt;
  const glm::vec3 screen = camera->WorldToScreenPoint(anchor->position());
  if (screen.z <= 0) return std::nullopt;  // behind the camera
  return glm::vec2(screen);
}

// Turns a screen point into the circle's offset from its anchor point, in the parent's units. With
// a parent covering 1920 by 1080 from the origin, both anchors at 0.5 and a scale of 2, the point
// (1200, 540) lies 240 pixels right of (960, 540) and gives (120, 0). Callers must have checked
// the window view and the circle image.
glm::vec2 GuidFeature::AnchoredPositionFor(glm::vec2 screenPoint) const {
  engine::ui::RectTransform& circle = engine::ui::RectOf(_guidWindowView->CircleImg->object());
  const engine::Transform* parent = circle.transform().parent();
  const engine::ui::Rect area =
      parent ? engine::ui::RectOf(parent->object()).ComputeScreenRect() : engine::ui::Rect{};
  const float scale = circle.ComputeScale();
  // Stretched anchors count by their midpoint: 0.2 and 0.6 give 0.4 of the parent's size.
  const glm::vec2 anchorPoint = area.min + (circle.anchorMin + circle.anchorMax) * 0.5f * area.size();
  // A scale of zero gives no offset instead of a division by zero.
  return scale > 0 ? (screenPoint - anchorPoint) / scale : glm::vec2(0.0f);
}

void GuidFeature::PlaceCircle(glm::vec2 screenPoint) {
  engine::ui::Image* circle = _guidWindowView ? _guidWindowView->CircleImg.Get() : nullptr;
  if (circle) engine::ui::RectOf(circle->object()).anchoredPosition = AnchoredPositionFor(screenPoint);
}

void GuidFeature::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<GuidFeature>(
      "GuidFeature", [](GuidFeature& g, const engine::io::Reader& r) { r.Get("Guids", g.Guids); });
}

}  // namespace game
