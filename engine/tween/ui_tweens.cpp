/*
 * Builds value tweens for UI components: anchored position, alpha and fill amount. Each function
 * gives Make a getter and a setter for one property, and Make starts a ValueTween bound to the
 * component's own life anchor. The returned handle is where ease, delay and loops are set
 * afterwards.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/core/frame_context.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::tween {

namespace {

// V comes from the end value, so the getter's result must convert to that type and the setter must
// accept a const reference to it.
template <class V, class C, class Get, class Set>
Tween Make(C& c, V end, float duration, Get get, Set set) {
  C* p = &c;  // reached only while the anchor says it lives
  return Frame().Service<TweenSystem>().Start(std::make_shared<ValueTween<V>>(
      c.LifeAnchor(), [p, get] { return get(*p); }, [p, set](const V& v) { set(*p, v); }, end, duration));
}

}  // namespace

Tween MoveAnchored(ui::RectTransform& rect, glm::vec2 anchoredPosition, float duration) {
  return Make(
      rect, anchoredPosition, duration, [](ui::RectTransform& r) { return r.anchoredPosition; },
      [](ui::RectTransform& r, const glm::vec2& v) { r.anchoredPosition = v; });
}

Tween Fade(ui::Graphic& graphic, float alpha, float duration) {
  return Make(
      graphic, alpha, duration, [](ui::Graphic& g) { return g.color.a; },
      [](ui::Graphic& g, const float& a) { g.SetAlpha(a); });
}

Tween Fade(ui::CanvasGroup& group, float alpha, float duration) {
  // Writes the group's field directly; the canvas reads it at its next layout, where it also fades
  // the elements below the group.
  return Make(
      group, alpha, duration, [](ui::CanvasGroup& g) { return g.alpha; },
      [](ui::CanvasGroup& g, const float& a) { g.alpha = a; });
}

Tween Fill(ui::Image& image, float amount, float duration) {
  return Make(
      image, amount, duration, [](ui::Image& i) { return i.fillAmount(); },
      [](ui::Image& i, const float& f) { i.SetFillAmount(f); });
}

}  // namespace engine::tween
