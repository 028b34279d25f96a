/*
 * Keeps a number inside a range and mirrors it in the anchors of the fill and the handle. Pointer
 * input becomes a fraction of the track, then a value, and goes through Set like a call from code,
 * so constraining, redrawing and notifying happen in one place.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/io/component_registry.h"

namespace engine::ui {

void Slider::Awake() { UpdateVisuals(); }

// std::clamp needs min_ <= max_, which SetRange ensures by sorting its arguments.
float Slider::Constrain(float v) const {
  v = std::clamp(v, min_, max_);
  if (whole_) v = std::nearbyint(v);
  return v;
}

// An empty range, where min equals max, gives 0 instead of dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::Set(float v, bool notify) {
  if (std::isnan(v)) return;  // a broken input must not poison the value
  v = Constrain(v);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetRange(float min, float max) {
  if (std::isnan(min) || std::isnan(max)) return;
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  const float v = Constrain(value_);
  if (v == value_) {
    // The value stands but its fraction may not: 5 lies at 0.5 in 0 to 10 and at 0.25 in 0 to 20.
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  onValueChanged.Invoke(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  whole_ = whole;
  // Setting the same range again rounds the current value and notifies if that changed it.
  SetRange(min_, max_);
}

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

// Writes horizontal anchors only; the rectangles follow at the next layout.
void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = t;
  }
  if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

void Slider::SetFromPointer(glm::vec2 position) {
  // The track is the area the handle (or fill) moves in: its parent's rectangle.
  const Transform* track = nullptr;
  if (RectTransform* h = handleRect.Get())
    track = h->transform().parent();
  else if (RectTransform* f = fillRect.Get())
    track = f->transform().parent();
  const RectTransform* trackRect = track ? track->object().GetComponent<RectTransform>() : nullptr;
  const Rect r = trackRect ? trackRect->rect() : RectOf(object()).rect();
  // On a track from x = 100 to 300, a pointer at 150 gives 0.25; beyond either end it gives 0 or
  // 1.
  const float width = r.max.x - r.min.x;
  if (width <= 0) return;
  SetNormalizedValue(std::clamp((position.x - r.min.x) / width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::Register(io::ComponentRegistry& registry) {
  registry.Register<Slider>("Slider", [](Slider& c, const io::Reader& r) {
    ReadFields(c, r);
    r.Get("fillRect", c.fillRect);
    r.Get("handleRect", c.handleRect);
    float min = c.min_, max = c.max_;
    r.Get("minValue", min);
    r.Get("maxValue", max);
    // The range goes in before the value: a value of 7 meant for 0 to 10 would be cut to 1 by the
    // default range.
    c.SetRange(min, max);
    r.Get("wholeNumbers", c.whole_);
    float v = c.value_;
    r.Get("value", v);
    c.SetValueWithoutNotify(v);
  });
}

}  // namespace engine::ui
