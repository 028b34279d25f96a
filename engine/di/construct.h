#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/di/registration.h"
#include "engine/di/resolver.h"

namespace engine::di::detail {

// Supplies one constructor argument: the first unused fixed parameter of that type, else the resolver
// itself for a Resolver&, else whatever the scope chain resolves.
struct ArgContext {
  Resolver& resolver;
  const Registration& reg;
  uint64_t used = 0;  // bit per fixed parameter already passed

  void* TakeParameter(uint32_t type) {
    for (size_t i = 0; i < reg.parameters.size() && i < 64; ++i)
      if (reg.parameters[i].type == type && !(used & (uint64_t{1} << i))) {
        used |= uint64_t{1} << i;
        return reg.parameters[i].value;
      }
    return nullptr;
  }

  template <class U>
  U& Provide() {
    if (void* p = TakeParameter(TypeId<U>())) return *static_cast<U*>(p);
    if constexpr (std::is_base_of_v<U, Resolver>) {
      return resolver;
    } else {
      return resolver.Resolve<U>();
    }
  }
};

// Stands in for any constructor parameter taken by reference (or a scalar by value). Never converts to
// T itself, so T's copy constructor does not count.
template <class T>
struct Arg {
  ArgContext* ctx;
  template <class U, class = std::enable_if_t<!std::is_same_v<std::remove_cv_t<U>, T>>>
  operator U&() const {
    return ctx->template Provide<std::remove_cv_t<U>>();
  }
};

template <class T, size_t>
struct ArgAt {
  using type = Arg<T>;
};

template <class T, size_t... I>
constexpr bool BraceConstructible(std::index_sequence<I...>) {
  return requires(typename ArgAt<T, I>::type... args) { T{args...}; };
}

inline constexpr size_t kMaxConstructorArgs = 8;
inline constexpr size_t kNotConstructible = SIZE_MAX;

// The most parameters a constructor of T takes that the container can fill. Aggregates are
// value-initialised: their fields are not constructor parameters.
template <class T, size_t N = kMaxConstructorArgs>
constexpr size_t Arity() {
  if constexpr (std::is_aggregate_v<T>) {
    return std::is_default_constructible_v<T> ? 0 : kNotConstructible;
  } else if constexpr (BraceConstructible<T>(std::make_index_sequence<N>{})) {
    return N;
  } else if constexpr (N == 0) {
    return kNotConstructible;
  } else {
    return Arity<T, N - 1>();
  }
}

template <class T, size_t... I>
T* ConstructWith(ArgContext& ctx, std::index_sequence<I...>) {
  // Braces: arguments are supplied left to right, so same-typed fixed parameters keep their order.
  return new T{(static_cast<void>(I), Arg<T>{&ctx})...};
}

template <class T>
void* Create(Resolver& resolver, const Registration& reg) {
  ArgContext ctx{resolver, reg};
  return ConstructWith<T>(ctx, std::make_index_sequence<Arity<T>()>{});
}

template <class T>
void Destroy(void* object) {
  delete static_cast<T*>(object);
}

template <class T>
void InjectInto(void* object, Resolver& resolver) {
  static_cast<T*>(object)->Inject(resolver);
}

template <class T, class I>
void* CastTo(void* object) {
  return static_cast<I*>(static_cast<T*>(object));
}

template <class T, class I>
I* As(void* object) {
  return static_cast<I*>(static_cast<T*>(object));
}

}  // namespace engine::di::detail
