#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/rx/callback_list.h"
#include "engine/rx/subscription.h"

namespace engine::rx {

// A value that tells its subscribers when it changes. A new subscriber gets the current value at once.
// A SetValue from inside a callback notifies everyone with the new value right away; the notification that
// was running then stops, so every subscriber's last call carries the current value. A callback may also
// subscribe, unsubscribe or destroy the property; the value reference it got is then no longer valid.
template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() : value_{} {}
  explicit ReactiveProperty(T initial, bool notifyOnEverySet = false)
      : value_(std::move(initial)), notifyOnEverySet_(notifyOnEverySet) {}
  // Copies the value (and the flag) only; subscribers stay with the original.
  ReactiveProperty(const ReactiveProperty& o) : value_(o.value_), notifyOnEverySet_(o.notifyOnEverySet_) {}
  // Assigns the value as SetValue does; keeps this property's subscribers and flag.
  ReactiveProperty& operator=(const ReactiveProperty& o) {
    if (this != &o) SetValue(o.value_);
    return *this;
  }

  const T& Value() const { return value_; }

  void SetValue(T v) {
    if (!notifyOnEverySet_ && value_ == v) return;
    value_ = std::move(v);
    Notify();
  }
  void SetValueAndForceNotify(T v) {
    value_ = std::move(v);
    Notify();
  }

  // Subscribing does not change the value, so it works on a const property (what a command follows).
  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext) const {
    if (!observers_) observers_ = std::make_shared<List>();
    std::shared_ptr<List> keep = observers_;
    typename List::Id id = 0;
    Subscription s = detail::Connect(keep, std::move(onNext), &id);
    keep->InvokeOne(id, value_);
    return s;
  }

  size_t subscriberCount() const { return observers_ ? observers_->count() : 0; }
  bool notifyOnEverySet() const { return notifyOnEverySet_; }

 private:
  using List = detail::CallbackList<const T&>;

  void Notify() {
    if (observers_) observers_->template Invoke<true>(value_);
  }

  T value_;
  bool notifyOnEverySet_ = false;
  mutable std::shared_ptr<List> observers_;  // made on first subscribe
};

}  // namespace engine::rx
