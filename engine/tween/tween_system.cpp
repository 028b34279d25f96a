/*
 * Keeps the list of top-level tweens and moves them forward through a hook on the Tweens phase.
 * Start adds to the list; Update advances the tweens, runs completion callbacks and then removes
 * what was killed or taken by a sequence. During a pass entries are only flagged, and they are
 * erased at its end, so indices stay valid while callbacks add tweens.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/frame_context.h"

namespace engine::tween {

TweenSystem::TweenSystem() {
  // Without a frame context no hook is added, and Update has to be called directly.
  if (!HasFrame()) return;
  hooks_ = &Frame().hooks;
  hook_ = hooks_->Add(Phase::Tweens, [this] {
    const Time& t = Frame().time;
    Update(t.deltaTime, t.unscaledDeltaTime);
  });
}

TweenSystem::~TweenSystem() {
  if (hooks_) hooks_->Remove(hook_);
}

Tween TweenSystem::Start(std::shared_ptr<TweenBase> t) {
  t->bornFrame = HasFrame() ? Frame().time.frameCount : 0;
  if (t->AppliesAtCreation()) t->Goto(0);
  // Made before the move below, which leaves `t` empty.
  Tween handle{std::weak_ptr<TweenBase>(t)};
  tweens_.push_back(std::move(t));
  return handle;
}

void TweenSystem::Update(float deltaTime, float unscaledDeltaTime) {
  const int64_t frame = HasFrame() ? Frame().time.frameCount : 0;
  // By index and up to the count at the start: callbacks may start new tweens (they wait a frame).
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // Refers to the tween and not to the list slot, so it stays valid when a callback makes the
    // vector grow.
    TweenBase& t = *tweens_[i];
    if (t.killed || t.owned) continue;
    if (!t.Alive()) {
      t.killed = true;  // its target is gone: no value, no callback
      continue;
    }
    // A tween that ended outside this pass, such as a zero-length one applied by Start, goes
    // straight to its callback, even in the frame it was made.
    if (!t.reachedEnd) {
      if (t.bornFrame == frame) continue;
      t.elapsed += t.unscaled ? unscaledDeltaTime : deltaTime;
      t.advanced = true;
      t.Goto(t.elapsed);
      if (t.killed) continue;
    }
    if (t.reachedEnd) {
      // Flagged before the callback runs, so inside it the handle is inactive and a further Kill
      // does nothing.
      t.killed = true;
      if (t.onComplete) {
        auto fn = std::move(t.onComplete);
        fn();
      }
    }
  }
  std::erase_if(tweens_, [](const std::shared_ptr<TweenBase>& t) { return t->killed || t->owned; });
}

size_t TweenSystem::count() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
    return !t->killed && !t->owned && !t->reachedEnd && t->Alive();
  }));
}

void TweenSystem::KillAll(bool complete) {
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // Holds its own reference, since a completion callback may grow the vector and move its slots.
    // Tweens started by such callbacks lie past n and keep running.
    std::shared_ptr<TweenBase> t = tweens_[i];
    if (!t->owned) Tween(t).Kill(complete);
  }
}

}  // namespace engine::tween
