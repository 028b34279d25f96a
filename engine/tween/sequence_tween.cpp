#include "engine/tween/sequence_tween.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

void SequenceTween::Insert(Item item) {
  auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                              [](double at, const Item& i) { return at < i.at; });
  items_.insert(pos, std::move(item));
}

void SequenceTween::Add(double at, std::shared_ptr<TweenBase> child) {
  at = std::max(0.0, at);
  child->owned = true;
  duration_ = std::max(duration_, at + child->Span());
  lastStart_ = at;
  Insert(Item{at, std::move(child), {}});
}

void SequenceTween::AddCallback(double at, std::function<void()> fn) {
  at = std::max(0.0, at);
  duration_ = std::max(duration_, at);
  lastStart_ = at;
  Insert(Item{at, nullptr, std::move(fn)});
}

bool SequenceTween::Alive() const {
  if (!TweenBase::Alive()) return false;
  for (const Item& i : items_)
    if (i.child && !i.child->killed && !i.child->Alive()) return false;
  return true;
}

void SequenceTween::Goto(double t) {
  if (reachedEnd) return;
  const double local = t - delay;
  if (local + kTimeEpsilon < 0) return;
  // By index: a callback may add to or kill this sequence.
  for (size_t n = 0; n < items_.size(); ++n) {
    if (killed) return;
    Item& item = items_[n];
    if (local + kTimeEpsilon < item.at) break;  // sorted: everything after starts later
    if (!item.child) {
      if (item.fired) continue;
      item.fired = true;
      auto fn = item.callback;  // the callback may reallocate the items
      if (fn) fn();
      continue;
    }
    TweenBase& c = *item.child;
    if (c.killed) continue;
    if (!c.reachedEnd) {
      if (!c.Alive()) {
        c.killed = true;
        continue;
      }
      c.Goto(local - item.at);
    }
    if (c.reachedEnd && c.onComplete) {  // pending until now when it was finished directly
      auto fn = std::move(c.onComplete);
      fn();
    }
  }
  if (!killed && local + kTimeEpsilon >= duration_) reachedEnd = true;
}

void SequenceTween::Finish() {
  if (reachedEnd) return;
  // Endless children cannot be walked to their end: finish them directly first.
  for (Item& item : items_)
    if (item.child && !item.child->killed && !item.child->reachedEnd && std::isinf(item.child->Span()))
      item.child->Finish();
  Goto(Span());
  reachedEnd = true;
}

}  // namespace engine::tween
