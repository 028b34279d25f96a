#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/rx/callback_list.h"
#include "engine/rx/subscription.h"

namespace engine::rx {

// A plain callback list: Add is "+=", Remove is "-=". Invoke calls them in the order added; a callback
// may add, remove or destroy the event meanwhile (see CallbackList). A nested Invoke runs in full and the
// outer one then goes on with the rest. An event made with Raise::Snapshot calls, in each Invoke, exactly
// the callbacks added before it began, also those removed meanwhile.
template <class... A>
class Event {
 public:
  using Id = uint64_t;

  Event() = default;
  explicit Event(Raise raise) : raise_(raise) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;  // subscriptions follow the moved list
  Event& operator=(Event&&) noexcept = default;

  Id Add(std::function<void(A...)> fn) { return List().Add(std::move(fn)); }
  void Remove(Id id) {
    if (list_) list_->Remove(id);
  }
  void Invoke(A... args) const {
    if (list_) list_->Invoke(args...);
  }
  [[nodiscard]] Subscription Subscribe(std::function<void(A...)> fn) {
    List();
    return detail::Connect(list_, std::move(fn));
  }
  size_t count() const { return list_ ? list_->count() : 0; }
  void Clear() {
    if (list_) list_->Clear();
  }

 private:
  using Callbacks = detail::CallbackList<A...>;
  Callbacks& List() {
    if (!list_) list_ = std::make_shared<Callbacks>(raise_);
    return *list_;
  }
  std::shared_ptr<Callbacks> list_;  // made on first add
  Raise raise_ = Raise::Live;
};

}  // namespace engine::rx
