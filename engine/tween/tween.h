#pragma once
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_base.h"

namespace engine::tween {

// A handle to a running tween or sequence. Cheap to copy and never keeps the tween alive: once it ends or
// is killed every call is a no-op and IsActive() is false. Setters return the handle for chaining:
//   tween::Fill(bar, 1, 3).SetEase(Ease::Linear).OnComplete([this] { Hide(); });
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenBase> t) : tween_(std::move(t)) {}

  Tween& SetEase(Ease ease);  // value tweens; a sequence keeps each part's own
  Tween& SetDelay(float seconds);
  // Plays `loops` times (-1: endless); yoyo goes back and forth. Value tweens only.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs on unscaled time (goes on while the game is paused). A sequence's parts follow the sequence.
  Tween& SetUnscaled(bool unscaled = true);
  // Runs when it reaches its end (or is killed with completion); not when killed otherwise.
  Tween& OnComplete(std::function<void()> fn);
  // Dies, silently, with this component or object as well as with its own target.
  Tween& LinkTo(const Component& component);
  Tween& LinkTo(const Object& object);
  // With an anchor of the caller's own: setting its `alive` to false kills every tween linked to it (a
  // view dropping all the tweens it started, at once).
  Tween& LinkTo(std::shared_ptr<const Anchor> anchor);

  // Stops it. With `complete` it first jumps to its end, running its callbacks.
  void Kill(bool complete = false);
  // Running or waiting to run: not ended, not killed, its targets alive.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }

  TweenBase* get() const { return tween_.lock().get(); }
  std::shared_ptr<TweenBase> lock() const { return tween_.lock(); }

 protected:
  std::weak_ptr<TweenBase> tween_;
};

// Tweens and callbacks on one timeline. Build it in the frame it is made: parts added after time has
// passed over it are refused with a warning.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<TweenBase> t) : Tween(std::move(t)) {}

  // After everything placed so far.
  Sequence& Append(const Tween& t);
  // At the same time as the part placed last.
  Sequence& Join(const Tween& t);
  // At `seconds` from the sequence's start.
  Sequence& Insert(float seconds, const Tween& t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float seconds, std::function<void()> fn);

  // Total length of what is placed, without the sequence's own delay.
  float duration() const;

 private:
  void Place(double at, const Tween& t);
};

// A new empty sequence, started like any tween.
Sequence NewSequence();

// A float from getter() to `end` through setter.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);

}  // namespace engine::tween
