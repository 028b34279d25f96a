#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine::tween {

enum class LoopType : uint8_t { Restart, Yoyo };

// Slack for comparing accumulated float frame steps with durations (ten 0.1 s steps reach 1 s).
inline constexpr double kTimeEpsilon = 1e-6;

// What every running tween is: a value tween or a sequence. Owned by the tween system (top level) or by
// its sequence; reached from outside through a Tween handle, which never keeps it alive.
class TweenBase {
 public:
  TweenBase() = default;
  TweenBase(const TweenBase&) = delete;
  TweenBase& operator=(const TweenBase&) = delete;
  virtual ~TweenBase() = default;

  // Seconds from its start to its end, delay included; infinity for endless loops.
  virtual double Span() const = 0;
  // Brings it to `t` seconds after it began; sets `reachedEnd` once it is there.
  virtual void Goto(double t) = 0;
  // Jumps to the end at once: end values, and a sequence's callbacks on the way.
  virtual void Finish() = 0;
  // A value tween of zero length is applied when it is made; this undoes that (for a sequence taking it,
  // or a delay set afterwards).
  virtual void Rewind() {}
  virtual bool AppliesAtCreation() const { return false; }
  // False once its target or its link is gone: it then dies silently.
  virtual bool Alive() const { return !link || link->alive; }
  virtual void SetEase(Ease) {}
  virtual void SetLoops(int, LoopType) {}

  std::function<void()> onComplete;
  std::shared_ptr<const Anchor> link;
  double delay = 0;
  double elapsed = 0;
  int64_t bornFrame = 0;
  bool unscaled = false;
  bool reachedEnd = false;
  bool killed = false;
  bool owned = false;     // by a sequence
  bool advanced = false;  // time has passed over it
};

}  // namespace engine::tween
