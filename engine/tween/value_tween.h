/*
 * Interpolates one value of type V and writes it through a setter. Goto takes an absolute time,
 * not a step, so once the start value is captured the result depends on that time alone. Begin
 * captures the start value on first use, and Rewind writes it back and allows a new start. Goto
 * and Finish both end on EndValue and set reachedEnd, after which they do nothing until a Rewind.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/color.h"
#include "engine/tween/tween_base.h"

namespace engine::tween {

// t is not clamped, so an ease that passes 1 overshoots: from 0 to 10 at 1.1 gives 11.
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline glm::vec2 Mix(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * t; }
inline glm::vec3 Mix(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
// The shorter way round; an overshooting ease goes a little past either end.
inline glm::quat Mix(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }
inline Color Mix(const Color& a, const Color& b, float t) {
  return Color{Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// A value driven from where it is when the tween starts (after its delay) to `end` over `duration`.
template <class V>
class ValueTween final : public TweenBase {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;

  // `target` (may be null) is what the getter and setter reach: the tween dies with it.
  ValueTween(std::shared_ptr<const Anchor> target, Getter get, Setter set, V end, float duration)
      : target_(std::move(target)),
        get_(std::move(get)),
        set_(std::move(set)),
        end_(end),
        duration_(std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f) {}

  double Span() const override {
    // An endless tween of zero duration is not infinite: it spans just its delay and ends on its
    // first step after it.
    if (loops_ < 0 && duration_ > 0) return std::numeric_limits<double>::infinity();
    return delay + duration_ * std::max(loops_, 1);
  }
  bool Alive() const override { return TweenBase::Alive() && (!target_ || target_->alive); }
  bool AppliesAtCreation() const override { return Span() <= 0; }
  void SetEase(Ease ease) override { ease_ = ease; }
  void SetLoops(int loops, LoopType type) override {
    // 0 counts as one play, and any negative number as endless.
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
  }

  void Goto(double t) override {
    if (reachedEnd) return;
    double local = t - delay;
    // Still in the delay: the start value is not read yet, so changes made to the target meanwhile
    // are taken up.
    if (local + kTimeEpsilon < 0) return;
    Begin();
    local = std::max(local, 0.0);
    // With a duration of 0.5 and 3 loops the end comes at 1.5 s, or up to kTimeEpsilon earlier. An
    // endless tween gets in here only with zero duration.
    if (duration_ <= 0 || (loops_ > 0 && local + kTimeEpsilon >= duration_ * loops_)) {
      set_(EndValue());
      reachedEnd = true;
      return;
    }
    // At 1.3 s with a duration of 0.5, cycles is 2 and p is 0.6. Yoyo turns p around in the
    // second, fourth and so on pass, before the ease is applied, so the way back retraces the same
    // curve.
    const double cycles = std::floor(local / duration_);
    float p = static_cast<float>((local - cycles * duration_) / duration_);
    if (loopType_ == LoopType::Yoyo && static_cast<int64_t>(cycles) % 2 == 1) p = 1 - p;
    set_(Mix(start_, end_, Evaluate(ease_, p)));
  }

  void Finish() override {
    if (reachedEnd) return;
    // Needed even when the tween never ran, as EndValue may return the start value.
    Begin();
    set_(EndValue());
    reachedEnd = true;
  }

  void Rewind() override {
    // The setter is not called before Begin, so there is nothing to undo.
    if (!started_) return;
    set_(start_);
    started_ = false;
    reachedEnd = false;
  }

 private:
  void Begin() {
    if (started_) return;
    start_ = get_();
    started_ = true;
  }
  // An even number of yoyo plays ends where it began: 2 goes there and back, 3 ends at end_.
  V EndValue() const { return loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0 ? start_ : end_; }

  std::shared_ptr<const Anchor> target_;
  Getter get_;
  Setter set_;
  // Meaningful only while started_ is true.
  V start_{};
  V end_;
  float duration_;
  Ease ease_ = kDefaultEase;
  int loops_ = 1;  // -1: endless
  LoopType loopType_ = LoopType::Restart;
  bool started_ = false;
};

}  // namespace engine::tween
