/*
 * Moves the crosshair's parts and hit markers in answer to the view-model. Init settles the layout
 * and then subscribes: a change of spray or recoil force recomputes the rest positions, while the
 * two commands start short tweens that go out and come back. The position lists run parallel to
 * the image lists, so an index means the same image in both, and a null image still gets an entry.
 * The running moves and flashes share one anchor, which Init and OnDestroy kill before anything
 * else.
 */
#include "game/ui/hud/crosshair_view.h"

#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/hud/crosshair_view_model.h"
#include "game/ui/ref_list.h"

namespace game {

namespace {

// The UI keeps y down; the crosshair's positions and directions have y up.
glm::vec3 LocalPosition(engine::ui::Image& image) {
  // Flips y on the way out, and Anchored flips it back: an anchored (10, -20) reads as (10, 20, 0)
  // and is written back as (10, -20).
  const glm::vec2 a = image.rectTransform().anchoredPosition;
  return {a.x, -a.y, 0};
}
glm::vec2 Anchored(const glm::vec3& local) { return {local.x, -local.y}; }
void SetLocalPosition(engine::ui::Image& image, const glm::vec3& local) {
  image.rectTransform().anchoredPosition = Anchored(local);
}
// Uses the local rotation, not the world one, because the result is added to positions within the
// parent.
glm::vec3 LocalUp(const engine::ui::Image& image) {
  return image.transform().localRotation() * glm::vec3(0, 1, 0);
}

}  // namespace

// Creates the anchor on first use, so a tween started after a drop links to a fresh anchor and not
// to the dead one.
const std::shared_ptr<engine::Anchor>& CrosshairView::Tweens() {
  if (!_tweens) _tweens = std::make_shared<engine::Anchor>();
  return _tweens;
}

void CrosshairView::DropTweens() {
  // Marks the shared object itself, so whoever else holds the anchor sees it dead; letting go of
  // the pointer then makes Tweens() build a new one.
  if (_tweens) _tweens->alive = false;
  _tweens = nullptr;
}

void CrosshairView::OnDestroy() { DropTweens(); }

void CrosshairView::Init() {
  DropTweens();
  // Does nothing on the first Init, when no hit positions have been recorded yet.
  for (size_t i = 0; i < _crosshairHittedImageParts.size() && i < _crosshairHitPartsPositions.size(); ++i)
    if (engine::ui::Image* marker = _crosshairHittedImageParts[i].Get())
      SetLocalPosition(*marker, _crosshairHitPartsPositions[i]);

  // The defaults must exist before the subscriptions below, because UpdateCrosshairPos measures
  // from them and falls back to zero for a missing entry.
  SetDefaultCrosshairPosition();
  ResetCrosshairPositions();
  _crosshairHitPartsPositions.clear();
  _bindings.Dispose();
  CrosshairViewModel& vm = *_viewModel;
  _bindings.Add(vm.RecoilCommand.Subscribe([this] { RecoilCrosshair(); }));
  _bindings.Add(vm.HittedCommand.Subscribe([this] { HittedAnim(); }));
  _bindings.Add(vm.RecoilForce.Subscribe([this](float) { UpdateCrosshairPos(); }));
  _bindings.Add(vm.Spray.Subscribe([this](float) { UpdateCrosshairPos(); }));
  for (const auto& marker : _crosshairHittedImageParts)
    if (marker) engine::tween::Fade(*marker, 0, 0);
  // A null marker gets a zero entry, which keeps the indices aligned with the marker list.
  for (const auto& marker : _crosshairHittedImageParts)
    _crosshairHitPartsPositions.push_back(marker ? LocalPosition(*marker) : glm::vec3(0.0f));
}

void CrosshairView::SetDefaultCrosshairPosition() {
  // The first record stands for good. Once spray has moved the parts, recording again would take
  // the spread layout for the authored one, and the crosshair would drift with repeated Inits.
  if (!_defaultCrosshairPartsPositions.empty()) return;
  for (const auto& part : _crosshairImageParts)
    _defaultCrosshairPartsPositions.push_back(part ? LocalPosition(*part) : glm::vec3(0.0f));
}

void CrosshairView::ResetCrosshairPositions() {
  for (size_t i = 0; i < _crosshairImageParts.size() && i < _defaultCrosshairPartsPositions.size(); ++i)
    if (engine::ui::Image* part = _crosshairImageParts[i].Get())
      SetLocalPosition(*part, _defaultCrosshairPartsPositions[i]);
}

void CrosshairView::UpdateCrosshairPos() {
  _crosshairPartsPositions.clear();
  const float spray = _viewModel->Spray.Value();
  for (size_t i = 0; i < _crosshairImageParts.size(); ++i) {
    engine::ui::Image* part = _crosshairImageParts[i].Get();
    const glm::vec3 base =
        i < _defaultCrosshairPartsPositions.size() ? _defaultCrosshairPartsPositions[i] : glm::vec3(0.0f);
    // With a base of (0, 10, 0), up along +Y, scale 1 and spray 5, the rest position is (0, 15,
    // 0). Measuring from the authored base, not the current position, keeps repeated updates from
    // adding up.
    const glm::vec3 rest = part ? base + LocalUp(*part) * _defaultCrosshairOffsetScale * spray : base;
    if (part) SetLocalPosition(*part, rest);
    _crosshairPartsPositions.push_back(rest);
  }
}

void CrosshairView::RecoilCrosshair() {
  const float force = _viewModel->RecoilForce.Value();
  for (size_t i = 0; i < _crosshairImageParts.size(); ++i) {
    engine::ui::Image* part = _crosshairImageParts[i].Get();
    if (!part) continue;
    // Starts from where the part is now, which may be partway through an earlier kick. From (0,
    // 15, 0) with up along +Y, scale 1 and force 3, the target is (0, 18, 0).
    const glm::vec3 out = LocalPosition(*part) + LocalUp(*part) * _crosshairRecoilOffsetScale * force;
    engine::ui::RectTransform& rect = part->rectTransform();
    // The view dies before its tweens can call back (OnDestroy drops their anchor).
    engine::tween::MoveAnchored(rect, Anchored(out), kKickTime)
        .SetEase(engine::tween::Ease::InBack)
        .LinkTo(Tweens())
        .OnComplete([this, &rect, i] {
          if (i >= _crosshairPartsPositions.size()) return;
          // The rest position is read when the outward move ends, not when the shot is fired, so a
          // spray change during the kick is respected.
          engine::tween::MoveAnchored(rect, Anchored(_crosshairPartsPositions[i]), kKickTime)
              .SetEase(engine::tween::Ease::OutBack)
              .LinkTo(Tweens());
        });
  }
}

void CrosshairView::HittedAnim() {
  for (size_t i = 0; i < _crosshairHittedImageParts.size(); ++i) {
    engine::ui::Image* marker = _crosshairHittedImageParts[i].Get();
    if (!marker) continue;
    engine::ui::RectTransform& rect = marker->rectTransform();
    // Out along its world up by a distance in screen pixels (world units of the overlay), whatever the
    // canvas scale.
    const glm::vec3 up = marker->transform().rotation() * glm::vec3(0, 1, 0);
    const float scale = rect.ComputeScale();
    // Dividing by the scale turns pixels into the rect's own units: an offset of 10 at scale 2
    // moves the marker by 5. A scale of zero or less counts as 1, which avoids dividing by zero.
    const glm::vec2 out = rect.anchoredPosition +
                          glm::vec2(up.x, -up.y) * _crosshairHitOffsetScale / (scale > 0 ? scale : 1.0f);
    engine::tween::MoveAnchored(rect, out, kHitMoveTime)
        .SetEase(engine::tween::Ease::InBack)
        .LinkTo(Tweens())
        .OnComplete([this, &rect, i] {
          if (i >= _crosshairHitPartsPositions.size()) return;
          engine::tween::MoveAnchored(rect, Anchored(_crosshairHitPartsPositions[i]), kHitMoveTime)
              .SetEase(engine::tween::Ease::OutBack)
              .LinkTo(Tweens());
        });
    // The fade runs beside the move. The marker reaches full opacity after 0.2 s, just as the two
    // 0.1 s moves bring it back, and then fades out at rest.
    engine::tween::Fade(*marker, 1, kHitFadeIn).LinkTo(Tweens()).OnComplete([this, marker] {
      engine::tween::Fade(*marker, 0, kHitFadeOut).LinkTo(Tweens());
    });
  }
}

void CrosshairView::Register(engine::io::ComponentRegistry& registry) {
  registry.Register<CrosshairView>("CrosshairView", [](CrosshairView& c, const engine::io::Reader& r) {
    r.Need("_viewModel", c._viewModel);
    ReadRefList(r, "_crosshairImageParts", c._crosshairImageParts);
    ReadRefList(r, "_crosshairHittedImageParts", c._crosshairHittedImageParts);
    r.Get("_defaultCrosshairOffsetScale", c._defaultCrosshairOffsetScale);
    r.Get("_crosshairRecoilOffsetScale", c._crosshairRecoilOffsetScale);
    r.Get("_crosshairHitOffsetScale", c._crosshairHitOffsetScale);
  });
}

}  // namespace game
