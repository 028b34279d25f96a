/*
 * Builds value tweens over a Transform's position, rotation and scale. Each function picks a
 * getter and setter pair, world or local, and hands it to Make, which wraps both in a ValueTween
 * tied to the transform's life anchor and starts it on the tween system. The start value is read
 * through the getter when the tween begins, after its delay, not when the function is called.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/core/frame_context.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_tween.h"

namespace engine::tween {

namespace {

// V is deduced from the end value and so picks the Mix overload that blends the tween: a vec3 goes
// straight from start to end, a quat goes by slerp.
template <class V, class Get, class Set>
Tween Make(Transform& t, V end, float duration, Get get, Set set) {
  Transform* p = &t;  // reached only while the anchor says it lives
  return Frame().Service<TweenSystem>().Start(std::make_shared<ValueTween<V>>(
      t.LifeAnchor(), [p, get] { return get(*p); }, [p, set](const V& v) { set(*p, v); }, end, duration));
}

}  // namespace

Tween Move(Transform& t, glm::vec3 worldPosition, float duration) {
  return Make(
      t, worldPosition, duration, [](Transform& x) { return x.position(); },
      [](Transform& x, const glm::vec3& v) { x.SetPosition(v); });
}

Tween MoveLocal(Transform& t, glm::vec3 localPosition, float duration) {
  return Make(
      t, localPosition, duration, [](Transform& x) { return x.localPosition(); },
      [](Transform& x, const glm::vec3& v) { x.SetLocalPosition(v); });
}

Tween Rotate(Transform& t, glm::quat worldRotation, float duration) {
  return Make(
      t, worldRotation, duration, [](Transform& x) { return x.rotation(); },
      [](Transform& x, const glm::quat& v) { x.SetRotation(v); });
}

Tween RotateLocal(Transform& t, glm::quat localRotation, float duration) {
  return Make(
      t, localRotation, duration, [](Transform& x) { return x.localRotation(); },
      [](Transform& x, const glm::quat& v) { x.SetLocalRotation(v); });
}

Tween Scale(Transform& t, glm::vec3 localScale, float duration) {
  return Make(
      t, localScale, duration, [](Transform& x) { return x.localScale(); },
      [](Transform& x, const glm::vec3& v) { x.SetLocalScale(v); });
}

Tween Scale(Transform& t, float uniformScale, float duration) {
  // One factor fills all three axes: 2 becomes (2, 2, 2).
  return Scale(t, glm::vec3(uniformScale), duration);
}

}  // namespace engine::tween
