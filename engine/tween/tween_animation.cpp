/*
 * Plays one tween described by scene data. The registered reader fills the fields from JSON, and
 * Play turns them into a new tween each time, choosing the builder by kind and then applying ease,
 * delay, loops and the link to this component. The handle of the last run is kept so that the next
 * Play can stop it, which keeps two runs from writing the same value.
 */
#include "engine/tween/tween_animation.h"

#include <string>

#include "engine/core/object.h"
#include "engine/io/component_registry.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::tween {

void TweenAnimation::Play() {
  // Killed without completion, so the old run does not jump to its end; with no `from`, the new
  // run starts at the value the old one had reached.
  running_.Kill();
  Object* o = target.Get();
  if (!o) return;
  switch (kind) {
    case Kind::Scale:
      // Written before the tween begins, because the tween reads its start value from the target.
      // It therefore shows at once, even while a delay is still running.
      if (from) o->transform().SetLocalScale(*from);
      running_ = Scale(o->transform(), to, duration);
      break;
    case Kind::Fade:
      // A graphic is taken before a canvas group when the object has both. Only x of `from` and
      // `to` counts for a fade.
      if (auto* g = o->GetComponent<ui::Graphic>()) {
        if (from) g->SetAlpha(from->x);
        running_ = Fade(*g, to.x, duration);
      } else if (auto* group = o->GetComponent<ui::CanvasGroup>()) {
        if (from) group->alpha = from->x;
        running_ = Fade(*group, to.x, duration);
      } else {
        return;
      }
      break;
    case Kind::MoveAnchored: {
      ui::RectTransform& rect = ui::RectOf(*o);
      if (from) rect.anchoredPosition = glm::vec2(*from);
      running_ = MoveAnchored(rect, glm::vec2(to), duration);
      break;
    }
  }
  // With a duration of 0 the builder has already applied the end value; a delay of 0.5 set here
  // puts the start value back until the delay has passed.
  running_.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).LinkTo(*this);
}

namespace {

// A number stands for the same value on every axis.
glm::vec3 ReadValue(const io::Reader& r) {
  if (r.json().is_number()) return glm::vec3(r.As<float>());
  const nlohmann::json& j = r.json();
  // Two numbers leave z at 0, so a UI position can be written as [x, y].
  if (j.is_array() && j.size() == 2) {
    const glm::vec2 v = r.As<glm::vec2>();
    return {v.x, v.y, 0};
  }
  return r.As<glm::vec3>();
}

}  // namespace

void TweenAnimation::Register(io::ComponentRegistry& registry) {
  registry.Register<TweenAnimation>("TweenAnimation", [](TweenAnimation& c, const io::Reader& r) {
    r.Need("target", c.target);
    const std::string kind = r.Child("kind").As<std::string>();
    if (kind == "Scale")
      c.kind = Kind::Scale;
    else if (kind == "Fade")
      c.kind = Kind::Fade;
    else if (kind == "MoveAnchored")
      c.kind = Kind::MoveAnchored;
    else
      r.Child("kind").Fail("expected Scale, Fade or MoveAnchored");
    // Without the key `from` stays empty, which Play takes as starting from the target's current
    // value.
    if (r.Has("from")) c.from = ReadValue(r.Child("from"));
    c.to = ReadValue(r.Child("to"));
    r.Get("duration", c.duration);
    r.Get("delay", c.delay);
    if (r.Has("ease") && !ParseEase(r.Child("ease").As<std::string>(), c.ease))
      r.Child("ease").Fail("unknown ease");
    r.Get("loops", c.loops);
    if (r.Has("loopType")) {
      const std::string type = r.Child("loopType").As<std::string>();
      if (type == "Restart")
        c.loopType = LoopType::Restart;
      else if (type == "Yoyo")
        c.loopType = LoopType::Yoyo;
      else
        r.Child("loopType").Fail("expected Restart or Yoyo");
    }
  });
}

}  // namespace engine::tween
