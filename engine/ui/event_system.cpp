/*
 * Turns one frame of pointer state into handler calls: a hit test on the laid-out UI, then hover,
 * then press, move and release, then the wheel. Press looks up the handlers a gesture will need
 * and keeps them as Refs, so a drag stays with its target wherever the pointer goes. Handlers may
 * change the scene while they run, which is why state is stored before they are called and targets
 * are looked up again afterwards.
 */
#include "engine/ui/event_system.h"

#include "engine/input/pointer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

// A null `t` is below nothing, so when the pointer leaves the UI the whole old chain gets its
// exit.
bool IsSelfOrBelow(const Transform* t, const Transform* ancestor) {
  for (; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

// Calls `fn` on every active and enabled component of the object that implements H.
template <class H, class F>
void EachHandler(Object& o, F&& fn) {
  const auto& comps = o.components();
  // An index and a size read anew each round, rather than iterators, let `fn` add components to
  // the object during the loop.
  for (size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (H* h = dynamic_cast<H*>(c)) fn(*h);
  }
}

// The handler of interface H on `owner` itself, else on another component of its object.
template <class H>
H* HandlerOn(Component* owner) {
  if (!owner) return nullptr;
  // The owner may have been disabled since the press; another enabled component of its object then
  // takes over.
  if (owner->isActiveAndEnabled())
    if (H* h = dynamic_cast<H*>(owner)) return h;
  H* found = nullptr;
  EachHandler<H>(owner->object(), [&](H& h) {
    if (!found) found = &h;
  });
  return found;
}

}  // namespace

void EventSystem::Process(const input::Pointer& pointer, UiSystem& ui) {
  ui.EnsureLaidOut();
  const glm::vec2 pos = pointer.position();
  auto hitNow = [&]() -> Object* {
    Graphic* g = ui.RaycastLaidOut(pos);
    return g ? &g->object() : nullptr;
  };
  // Held as a Ref because the handlers called below may destroy the object; each later use asks
  // for it again.
  Ref<Object> hit = hitNow();
  UpdateHover(hit.Get(), pos);

  if (pointer.pressedThisFrame() && pointer.releasedThisFrame() && pointer.pressed()) {
    // released and pressed again within the frame
    Release(hit.Get(), pos);
    Press(hit.Get(), pos);
  } else {
    if (pointer.pressedThisFrame()) Press(hit.Get(), pos);
    // Runs between press and release, so movement in the frame of the release still reaches the
    // drag before it ends.
    if (pressing_ && pointer.delta() != glm::vec2(0.0f)) Move(pos, pointer.delta(), hit.Get());
    if (pointer.releasedThisFrame()) Release(hit.Get(), pos);
  }

  if (pointer.wheel() != 0) {
    PointerEvent e{pos, pointer.delta(), pressPosition_, pointer.wheel(), hit.Get()};
    if (ScrollHandler* h = FindHandler<ScrollHandler>(hit.Get())) h->OnScroll(e);
  }
}

void EventSystem::UpdateHover(Object* hit, glm::vec2 position) {
  Object* old = hovered_.Get();
  if (old == hit) return;
  // Stored before the calls, so hovered() already gives the new object inside exit and enter
  // handlers.
  hovered_ = hit;
  PointerEvent e{position, glm::vec2(0.0f), pressPosition_, 0, hit};
  const Transform* hitT = hit ? &hit->transform() : nullptr;
  const Transform* oldT = old ? &old->transform() : nullptr;
  // Exits from the old object up to (not including) the first one that still holds the pointer.
  for (Transform* t = old ? &old->transform() : nullptr; t && !IsSelfOrBelow(hitT, t); t = t->parent())
    EachHandler<PointerExitHandler>(t->object(), [&](PointerExitHandler& h) { h.OnPointerExit(e); });
  // Going from button A to its sibling B in one panel, A exits and B enters; the panel holds the
  // pointer throughout and hears nothing.
  for (Transform* t = hit ? &hit->transform() : nullptr; t && !IsSelfOrBelow(oldT, t); t = t->parent())
    EachHandler<PointerEnterHandler>(t->object(), [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::Press(Object* hit, glm::vec2 position) {
  pressing_ = true;
  dragging_ = false;
  pressPosition_ = position;
  Component* down = nullptr;
  Component* click = nullptr;
  Component* drag = nullptr;
  PointerDownHandler* h = FindHandler<PointerDownHandler>(hit, &down);
  FindHandler<PointerClickHandler>(hit, &click);
  FindHandler<DragHandler>(hit, &drag);
  // With no down handler, the click handler's component becomes the press target that
  // pressTarget() reports.
  press_ = down ? down : click;
  click_ = click;
  drag_ = drag;
  if (h) h->OnPointerDown(PointerEvent{position, glm::vec2(0.0f), position, 0, hit});
}

void EventSystem::Move(glm::vec2 position, glm::vec2 delta, Object* hit) {
  PointerEvent e{position, delta, pressPosition_, 0, hit};
  DragHandler* d = HandlerOn<DragHandler>(drag_.Get());
  if (!d) return;
  if (!dragging_) {
    // From (100, 100), a move to (106, 107) measures about 9.2 and waits; (106, 108) measures 10
    // and begins the drag.
    const bool far = glm::length(position - pressPosition_) >= DragHandler::kDragThreshold;
    if (d->UsesDragThreshold() && !far) return;
    // Dragging something else than what was pressed (a list under a button) cancels the press.
    if (press_.Get() != drag_.Get()) {
      if (PointerUpHandler* up = HandlerOn<PointerUpHandler>(press_.Get())) up->OnPointerUp(e);
      press_ = nullptr;
      click_ = nullptr;
    }
    dragging_ = true;
    d = HandlerOn<DragHandler>(drag_.Get());  // the cancelled press's handler may have changed things
    if (!d) return;
    d->OnBeginDrag(e);
    // OnBeginDrag may have removed or disabled the target, so it is fetched once more before the
    // first OnDrag.
    d = HandlerOn<DragHandler>(drag_.Get());
    if (!d) return;
  }
  d->OnDrag(e);
}

void EventSystem::Release(Object* hit, glm::vec2 position) {
  PointerEvent e{position, glm::vec2(0.0f), pressPosition_, 0, hit};
  // Copied out and cleared before any call, so a handler that queries the system finds the press
  // already over.
  Ref<Component> press = press_, click = click_, drag = drag_;
  const bool wasDragging = dragging_;
  press_ = click_ = drag_ = nullptr;
  pressing_ = dragging_ = false;

  if (PointerUpHandler* up = HandlerOn<PointerUpHandler>(press.Get())) up->OnPointerUp(e);
  Component* clickNow = nullptr;
  FindHandler<PointerClickHandler>(hit, &clickNow);
  // The component found at the press must be the one under the pointer now. The null test keeps
  // two missing handlers from counting as a match, and covers a press cancelled by a drag.
  if (click.Get() && clickNow == click.Get())
    if (auto* c = dynamic_cast<PointerClickHandler*>(click.Get())) c->OnPointerClick(e);
  if (wasDragging)
    if (DragHandler* d = HandlerOn<DragHandler>(drag.Get())) d->OnEndDrag(e);
}

}  // namespace engine::ui
