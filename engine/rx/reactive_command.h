#pragma once
#include <functional>
#include <memory>

#include "engine/rx/callback_list.h"
#include "engine/rx/reactive_property.h"
#include "engine/rx/subscription.h"

namespace engine::rx {

namespace detail {

// Whether a command may run: always, or whatever a followed ReactiveProperty<bool> says. The command keeps
// its own copy, so it stays valid (at the last value) if the followed property goes away first.
class CommandGate {
 public:
  CommandGate() : canExecute_(true) {}
  explicit CommandGate(const ReactiveProperty<bool>& source) : canExecute_(source.Value()) {
    follow_ = source.Subscribe([this](const bool& v) { canExecute_.SetValue(v); });
  }
  CommandGate(const CommandGate&) = delete;
  CommandGate& operator=(const CommandGate&) = delete;

  bool CanExecute() const { return canExecute_.Value(); }
  const ReactiveProperty<bool>& canExecute() const { return canExecute_; }

 private:
  ReactiveProperty<bool> canExecute_;
  Subscription follow_;  // last: ends before canExecute_ goes
};

}  // namespace detail

// An action others observe, gated by a can-execute property. Execute returns false and notifies no one
// when the command cannot run. Not movable: it follows its gate by address.
template <class T = void>
class ReactiveCommand {
 public:
  ReactiveCommand() = default;
  explicit ReactiveCommand(const ReactiveProperty<bool>& canExecute) : gate_(canExecute) {}

  bool CanExecute() const { return gate_.CanExecute(); }
  const ReactiveProperty<bool>& canExecute() const { return gate_.canExecute(); }

  bool Execute(const T& v) {
    if (!CanExecute()) return false;
    observers_->Invoke(v);
    return true;
  }
  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> fn) {
    return detail::Connect(observers_, std::move(fn));
  }
  size_t subscriberCount() const { return observers_->count(); }

 private:
  using List = detail::CallbackList<const T&>;
  detail::CommandGate gate_;
  std::shared_ptr<List> observers_ = std::make_shared<List>();
};

template <>
class ReactiveCommand<void> {
 public:
  ReactiveCommand() = default;
  explicit ReactiveCommand(const ReactiveProperty<bool>& canExecute) : gate_(canExecute) {}

  bool CanExecute() const { return gate_.CanExecute(); }
  const ReactiveProperty<bool>& canExecute() const { return gate_.canExecute(); }

  bool Execute() {
    if (!CanExecute()) return false;
    observers_->Invoke();
    return true;
  }
  [[nodiscard]] Subscription Subscribe(std::function<void()> fn) {
    return detail::Connect(observers_, std::move(fn));
  }
  size_t subscriberCount() const { return observers_->count(); }

 private:
  using List = detail::CallbackList<>;
  detail::CommandGate gate_;
  std::shared_ptr<List> observers_ = std::make_shared<List>();
};

}  // namespace engine::rx
