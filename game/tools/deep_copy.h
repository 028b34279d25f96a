#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/rx/reactive_property.h"

namespace game {

// Records that may be saved or deep-copied say so with `static constexpr bool kSerializable = true;`
// (inherited by derived records). Plain values, strings, vectors, lists, maps, shared pointers and
// observable properties of such types are serialisable too.
template <class T>
concept MarkedSerializable = requires {
  requires T::kSerializable;
};

template <class T>
struct IsSerializable
    : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T> || MarkedSerializable<T>> {};
template <>
struct IsSerializable<std::string> : std::true_type {};
template <glm::length_t L, class F, glm::qualifier Q>
struct IsSerializable<glm::vec<L, F, Q>> : std::true_type {};
template <class F, glm::qualifier Q>
struct IsSerializable<glm::qua<F, Q>> : std::true_type {};
template <class U>
struct IsSerializable<std::vector<U>> : IsSerializable<std::remove_cv_t<U>> {};
template <class U>
struct IsSerializable<std::shared_ptr<U>> : IsSerializable<std::remove_cv_t<U>> {};
template <class K, class V>
struct IsSerializable<std::map<K, V>>
    : std::bool_constant<IsSerializable<K>::value && IsSerializable<V>::value> {};
template <class U>
struct IsSerializable<engine::rx::ReactiveProperty<U>> : IsSerializable<U> {};

template <class T>
inline constexpr bool kIsSerializable = IsSerializable<std::remove_cv_t<T>>::value;

// One deep copy: every object is copied once, so what the source shares through shared pointers stays
// shared the same way inside the copy. Records that hold shared pointers copy themselves with
// `T CloneWith(DeepCopyContext&) const`; every other record's copy constructor is already deep.
// A shared pointer is copied as its own type: a pointer to a base of the object it holds would slice.
class DeepCopyContext {
 public:
  template <class T>
  T Clone(const T& value);

 private:
  template <class T>
  struct IsSharedPtr : std::false_type {};
  template <class U>
  struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
  template <class T>
  struct IsVector : std::false_type {};
  template <class U>
  struct IsVector<std::vector<U>> : std::true_type {};
  template <class T>
  struct IsMap : std::false_type {};
  template <class K, class V>
  struct IsMap<std::map<K, V>> : std::true_type {};

  std::unordered_map<const void*, std::shared_ptr<void>> copies_;
};

template <class T>
T DeepCopyContext::Clone(const T& value) {
  if constexpr (IsSharedPtr<T>::value) {
    using U = std::remove_cv_t<typename T::element_type>;
    if (!value) return nullptr;
    auto found = copies_.find(value.get());
    if (found != copies_.end()) return std::static_pointer_cast<U>(found->second);
    auto copy = std::make_shared<U>(Clone<U>(*value));
    copies_.emplace(value.get(), copy);
    return copy;
  } else if constexpr (IsVector<T>::value) {
    T out;
    out.reserve(value.size());
    for (const auto& item : value) out.push_back(Clone(item));
    return out;
  } else if constexpr (IsMap<T>::value) {
    T out;
    for (const auto& [k, v] : value) out.emplace(Clone(k), Clone(v));
    return out;
  } else if constexpr (requires(DeepCopyContext & ctx) { value.CloneWith(ctx); }) {
    return value.CloneWith(*this);
  } else {
    return T(value);
  }
}

}  // namespace game
