/*
 * Turns pointer events into hover and press flags, and those flags into a tint on the target
 * graphic. The pointer handlers change no colour themselves: the tint follows when Refresh runs,
 * which stores the groups' verdict first because state() reads it through IsInteractable.
 */
#include "engine/ui/selectable.h"

#include "engine/core/object.h"
#include "engine/io/reader.h"
#include "engine/render/color_io.h"

namespace engine::ui {

// Clears the pointer flags so the widget does not come back highlighted or pressed, and resets the
// tint here without waiting for a Refresh.
void Selectable::OnDisable() {
  hovered_ = false;
  held_ = false;
  if (transition && targetGraphic) targetGraphic->SetTint(colors.normal);
}

// The order sets the priority. A press dragged off the widget shows Normal, and Pressed again on
// return, since leaving clears only hovered_.
Selectable::State Selectable::state() const {
  if (!IsInteractable()) return State::Disabled;
  if (held_ && hovered_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Selectable::Refresh(bool groupsAllow) {
  groupsAllow_ = groupsAllow;
  if (!transition) return;
  if (!targetGraphic && !searched_) {
    searched_ = true;  // once: the graphic may have been added after this component
    targetGraphic = object().GetComponent<Graphic>();
  }
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  switch (state()) {
    case State::Normal:
      g->SetTint(colors.normal);
      break;
    case State::Highlighted:
      g->SetTint(colors.highlighted);
      break;
    case State::Pressed:
      g->SetTint(colors.pressed);
      break;
    case State::Disabled:
      g->SetTint(colors.disabled);
      break;
  }
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (IsInteractable()) held_ = true;
}
void Selectable::OnPointerUp(const PointerEvent&) { held_ = false; }
void Selectable::OnPointerEnter(const PointerEvent&) { hovered_ = true; }
void Selectable::OnPointerExit(const PointerEvent&) { hovered_ = false; }

void Selectable::ReadFields(Selectable& s, const io::Reader& r) {
  r.Get("interactable", s.interactable_);
  r.Get("targetGraphic", s.targetGraphic);
  r.Get("transition", s.transition);
  r.Get("normalColor", s.colors.normal);
  r.Get("highlightedColor", s.colors.highlighted);
  r.Get("pressedColor", s.colors.pressed);
  r.Get("disabledColor", s.colors.disabled);
}

}  // namespace engine::ui
