#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class Component;
}

namespace engine::rx {

// The end of one subscription. Disposes on destruction; Dispose() is idempotent and a default-constructed
// one is empty. Disposing after the source is gone is a no-op: sources hand out weak handles only.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& o) noexcept;
  Subscription& operator=(Subscription&& o) noexcept;  // disposes the one held before
  ~Subscription() { Dispose(); }

  void Dispose();
  bool active() const { return static_cast<bool>(dispose_); }

 private:
  std::function<void()> dispose_;
};

// Many subscriptions that end together: on Dispose and on destruction. Usable again after Dispose (an
// owner that subscribes on enable and lets go on disable keeps one).
class CompositeSubscription {
 public:
  CompositeSubscription() = default;
  CompositeSubscription(const CompositeSubscription&) = delete;
  CompositeSubscription& operator=(const CompositeSubscription&) = delete;
  ~CompositeSubscription() { Dispose(); }

  void Add(Subscription s);
  void Dispose();
  size_t size() const { return items_.size(); }

 private:
  std::vector<Subscription> items_;
};

// Ends the subscription when the component is destroyed. A component that is already being destroyed ends
// it at once.
void AddTo(Subscription s, engine::Component& owner);
void AddTo(Subscription s, CompositeSubscription& owner);

}  // namespace engine::rx
