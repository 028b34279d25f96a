#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine::di {

namespace detail {
uint32_t NextTypeId();
std::string Demangle(const char* mangled);
}  // namespace detail

// A small dense number per type, handed out on first use; it indexes the scopes' lookup tables so a
// resolve is an array read, not a string or hash lookup.
template <class T>
uint32_t TypeId() {
  if constexpr (!std::is_same_v<T, std::remove_cv_t<T>>) {
    return TypeId<std::remove_cv_t<T>>();
  } else {
    static const uint32_t id = detail::NextTypeId();
    return id;
  }
}

// "game::SaveFeature", for error messages.
template <class T>
std::string TypeName() {
  return detail::Demangle(typeid(T).name());
}

}  // namespace engine::di
