#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/rx/callback_list.h"
#include "engine/rx/subscription.h"

namespace engine::bus {

// Publish/subscribe keyed by the message's type. Subscribers of one type are called in the order they
// subscribed, with the same safety as rx::Event; publishing a type nobody listens to does nothing.
class MessageBus {
 public:
  MessageBus() = default;
  MessageBus(const MessageBus&) = delete;
  MessageBus& operator=(const MessageBus&) = delete;

  template <class M>
  void Publish(const M& message) {
    auto it = lists_.find(std::type_index(typeid(M)));
    if (it == lists_.end()) return;
    static_cast<List<M>*>(it->second.get())->Invoke(message);
  }

  template <class M>
  [[nodiscard]] rx::Subscription Subscribe(std::function<void(const M&)> fn) {
    using Message = std::remove_cvref_t<M>;
    std::shared_ptr<void>& slot = lists_[std::type_index(typeid(Message))];
    if (!slot) slot = std::make_shared<List<Message>>();
    return rx::detail::Connect(std::static_pointer_cast<List<Message>>(slot), std::move(fn));
  }

  template <class M>
  size_t subscriberCount() const {
    auto it = lists_.find(std::type_index(typeid(std::remove_cvref_t<M>)));
    return it == lists_.end() ? 0
                              : static_cast<const List<std::remove_cvref_t<M>>*>(it->second.get())->count();
  }

 private:
  template <class M>
  using List = rx::detail::CallbackList<const M&>;
  std::unordered_map<std::type_index, std::shared_ptr<void>> lists_;
};

}  // namespace engine::bus
