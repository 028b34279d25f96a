#pragma once
#include <memory>
#include <vector>

#include "engine/core/hooks.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// Every running top-level tween of one game (a frame-context service), advanced in creation order in the
// Tweens phase, after LateUpdate. A tween made in a frame first advances in the next one, so its time runs
// from the moment it was made, as game waits do. A zero-length tween sets its end value at once; its
// completion callback runs in the next Tweens phase.
class TweenSystem {
 public:
  TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;
  ~TweenSystem();

  // Takes a new tween and starts it.
  Tween Start(std::shared_ptr<TweenBase> t);

  // One pass; the hook calls it with the frame's scaled and unscaled delta.
  void Update(float deltaTime, float unscaledDeltaTime);

  // Running top-level tweens (sequences count once).
  size_t count() const;
  void KillAll(bool complete = false);

 private:
  std::vector<std::shared_ptr<TweenBase>> tweens_;
  Hooks* hooks_ = nullptr;
  Hooks::Id hook_ = 0;
};

}  // namespace engine::tween
