#pragma once
#include <memory>
#include <vector>

#include "engine/tween/tween_base.h"

namespace engine::tween {

// Tweens and callbacks placed on one timeline. Items run in the order of their start times (ties in the
// order added), so where two overlap on one value the later-placed one wins. A sequence dies when the
// target of any of its tweens dies, since its callbacks usually reach the same widgets.
class SequenceTween final : public TweenBase {
 public:
  // Places a tween (which the sequence then owns) or a callback at `at` seconds.
  void Add(double at, std::shared_ptr<TweenBase> child);
  void AddCallback(double at, std::function<void()> fn);
  // Lengthens the timeline (an interval at the end).
  void Extend(double seconds) { duration_ += std::max(0.0, seconds); }

  double duration() const { return duration_; }    // end of the last item
  double lastStart() const { return lastStart_; }  // where the item added last starts

  double Span() const override { return delay + duration_; }
  bool Alive() const override;
  void Goto(double t) override;
  void Finish() override;

 private:
  struct Item {
    double at;
    std::shared_ptr<TweenBase> child;  // null for a callback
    std::function<void()> callback;
    bool fired = false;
  };
  void Insert(Item item);
  std::vector<Item> items_;  // sorted by `at`
  double duration_ = 0;
  double lastStart_ = 0;
};

}  // namespace engine::tween
