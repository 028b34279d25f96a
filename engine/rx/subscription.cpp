#include "engine/rx/subscription.h"

#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::rx {

Subscription::Subscription(Subscription&& o) noexcept : dispose_(std::move(o.dispose_)) {
  o.dispose_ = nullptr;
}

Subscription& Subscription::operator=(Subscription&& o) noexcept {
  if (this != &o) {
    Dispose();
    dispose_ = std::move(o.dispose_);
    o.dispose_ = nullptr;
  }
  return *this;
}

void Subscription::Dispose() {
  if (!dispose_) return;
  // Emptied before the call, so a dispose that reaches this subscription again finds nothing to do.
  std::function<void()> dispose = std::move(dispose_);
  dispose_ = nullptr;
  dispose();
}

void CompositeSubscription::Add(Subscription s) {
  if (s.active()) items_.push_back(std::move(s));
}

void CompositeSubscription::Dispose() {
  // Taken out first: a dispose may call back into Add or Dispose.
  std::vector<Subscription> items = std::move(items_);
  items_.clear();
  for (Subscription& s : items) s.Dispose();
}

void AddTo(Subscription s, engine::Component& owner) {
  if (!s.active()) return;
  // Its destroy hooks have run or are running: a hook added now would never run.
  if (!owner.LifeAnchor()->alive || owner.object().destroyed()) {
    s.Dispose();
    return;
  }
  // Destroy hooks are copyable functions; the subscription is not, so it rides in a shared box.
  owner.OnDestroyed([box = std::make_shared<Subscription>(std::move(s))] { box->Dispose(); });
}

void AddTo(Subscription s, CompositeSubscription& owner) { owner.Add(std::move(s)); }

}  // namespace engine::rx
