#pragma once
#include <cassert>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/rx/callback_list.h"
#include "engine/rx/subscription.h"

namespace engine::rx {

// A list that tells observers about each change: add/insert (index, value), remove (index, value),
// replace (index, old, new), reset on Clear, and the new count whenever the count changes (so not on
// Replace, nor on clearing an empty list). Observers get copies of the values, so a callback may change the
// collection again, or destroy it, without leaving the others a dangling reference.
template <class T>
class ReactiveCollection {
 public:
  ReactiveCollection() = default;
  ReactiveCollection(const ReactiveCollection&) = delete;
  ReactiveCollection& operator=(const ReactiveCollection&) = delete;
  ReactiveCollection(ReactiveCollection&&) noexcept = default;  // observers follow the moved list
  ReactiveCollection& operator=(ReactiveCollection&&) noexcept = default;

  void Add(T v) { Insert(items_.size(), std::move(v)); }
  void Insert(size_t index, T v) {
    assert(index <= items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(v));
    if (!obs_) return;
    if (obs_->add.count()) {
      const T added = items_[index];
      if (!obs_->add.Invoke(index, added)) return;
    }
    obs_->count.Invoke(items_.size());
  }
  bool Remove(const T& v) {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] == v) {
        RemoveAt(i);
        return true;
      }
    }
    return false;
  }
  void RemoveAt(size_t index) {
    assert(index < items_.size());
    T removed = std::move(items_[index]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    if (!obs_) return;
    if (!obs_->remove.Invoke(index, removed)) return;
    obs_->count.Invoke(items_.size());
  }
  void Replace(size_t index, T v) {
    assert(index < items_.size());
    T old = std::move(items_[index]);
    items_[index] = std::move(v);
    if (!obs_ || !obs_->replace.count()) return;
    const T now = items_[index];
    obs_->replace.Invoke(index, old, now);
  }
  void Clear() {
    const bool hadItems = !items_.empty();
    items_.clear();
    if (!obs_) return;
    if (!obs_->reset.Invoke()) return;
    if (hadItems) obs_->count.Invoke(items_.size());
  }

  size_t Count() const { return items_.size(); }
  const T& operator[](size_t i) const {
    assert(i < items_.size());
    return items_[i];
  }
  auto begin() const { return items_.cbegin(); }
  auto end() const { return items_.cend(); }

  [[nodiscard]] Subscription ObserveAdd(std::function<void(size_t, const T&)> fn) {
    return detail::Connect(Observed(&Observers::add), std::move(fn));
  }
  [[nodiscard]] Subscription ObserveRemove(std::function<void(size_t, const T&)> fn) {
    return detail::Connect(Observed(&Observers::remove), std::move(fn));
  }
  [[nodiscard]] Subscription ObserveReplace(std::function<void(size_t, const T&, const T&)> fn) {
    return detail::Connect(Observed(&Observers::replace), std::move(fn));
  }
  [[nodiscard]] Subscription ObserveReset(std::function<void()> fn) {
    return detail::Connect(Observed(&Observers::reset), std::move(fn));
  }
  [[nodiscard]] Subscription ObserveCountChanged(std::function<void(size_t)> fn) {
    return detail::Connect(Observed(&Observers::count), std::move(fn));
  }

 private:
  struct Observers {
    detail::CallbackList<size_t, const T&> add;
    detail::CallbackList<size_t, const T&> remove;
    detail::CallbackList<size_t, const T&, const T&> replace;
    detail::CallbackList<> reset;
    detail::CallbackList<size_t> count;
  };

  // One allocation holds all five lists; each subscription keeps a weak handle aliased to its own list.
  template <class L>
  std::shared_ptr<L> Observed(L Observers::*member) {
    if (!obs_) obs_ = std::make_shared<Observers>();
    return std::shared_ptr<L>(obs_, &((*obs_).*member));
  }

  std::vector<T> items_;
  std::shared_ptr<Observers> obs_;  // made on first observe
};

}  // namespace engine::rx
