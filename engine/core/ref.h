#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Shared by an object or component and every Ref to it. `alive` drops to false when the target is destroyed,
// so a stale handle reads as null instead of dangling.
struct Anchor {
  bool alive = true;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // Any object, transform or component hands out its anchor; a null pointer gives an empty Ref.
  Ref(T* target) : ptr_(target) {
    if (target) anchor_ = target->LifeAnchor();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : anchor_(other.anchor_), ptr_(other.ptr_) {}

  T* Get() const { return anchor_ && anchor_->alive ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Alive() const { return Get() != nullptr; }
  void Reset() {
    anchor_.reset();
    ptr_ = nullptr;
  }
  // Equal when both point at the same live target, or both read as null.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<const Anchor> anchor_;
  T* ptr_ = nullptr;
};

}  // namespace engine
