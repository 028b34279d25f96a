#pragma once
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/construct.h"
#include "engine/di/entry_points.h"
#include "engine/di/injectable.h"
#include "engine/di/lifetime.h"
#include "engine/di/registration.h"
#include "engine/di/type_id.h"

namespace engine::di {

// Chains the types a registration answers to. Without As/AsSelf it answers to its own class only.
template <class T, class Self>
class ServiceChain {
 public:
  template <class I>
  Self& As() {
    static_assert(std::is_convertible_v<T*, I*>, "As<I>: the class must derive from I");
    const uint32_t type = TypeId<I>();
    for (const detail::Service& s : reg_->services)
      if (s.type == type) return static_cast<Self&>(*this);
    reg_->services.push_back({type, &detail::CastTo<T, I>});
    return static_cast<Self&>(*this);
  }
  Self& AsSelf() { return As<T>(); }

 protected:
  explicit ServiceChain(detail::Registration& reg) : reg_(&reg) {}
  detail::Registration* reg_;
};

// A class the container constructs. Constructor parameters are filled from WithParameter values (by
// type, in order), a Resolver& parameter gets the creating scope, and any other is resolved. Take them by
// reference, pointer or scalar value; a class taken by value is ambiguous to fill.
template <class T>
class RegistrationBuilder : public ServiceChain<T, RegistrationBuilder<T>> {
 public:
  explicit RegistrationBuilder(detail::Registration& reg) : ServiceChain<T, RegistrationBuilder<T>>(reg) {}

  // A fixed constructor argument: copied, or for an explicit reference type (WithParameter<Foo&>(foo))
  // borrowed.
  template <class P>
  RegistrationBuilder& WithParameter(P value) {
    detail::Parameter p;
    if constexpr (std::is_lvalue_reference_v<P>) {
      p.type = TypeId<std::remove_cvref_t<P>>();
      p.value = const_cast<void*>(static_cast<const void*>(&value));
    } else {
      auto held = std::make_shared<P>(std::move(value));
      p.type = TypeId<P>();
      p.value = held.get();
      p.held = std::move(held);
    }
    this->reg_->parameters.push_back(std::move(p));
    return *this;
  }
};

// An object someone else owns. The container neither injects nor destroys it.
template <class T>
class InstanceRegistration : public ServiceChain<T, InstanceRegistration<T>> {
 public:
  explicit InstanceRegistration(detail::Registration& reg) : ServiceChain<T, InstanceRegistration<T>>(reg) {}
};

// Collects a scope's registrations, in order; the scope takes them when it is created.
class Builder {
 public:
  template <class T>
  RegistrationBuilder<T> Register(Lifetime lifetime) {
    static_assert(!std::is_abstract_v<T>,
                  "Register<T>: T must be a concrete class; use As<I>() for interfaces");
    static_assert(detail::Arity<T>() != detail::kNotConstructible,
                  "Register<T>: no constructor of T whose parameters the container can fill");
    detail::Registration& reg = Add<T>();
    reg.lifetime = lifetime;
    reg.create = &detail::Create<T>;
    reg.destroy = &detail::Destroy<T>;
    if constexpr (HasInject<T>) reg.inject = &detail::InjectInto<T>;
    if constexpr (std::is_base_of_v<IDisposable, T>) reg.asDisposable = &detail::As<T, IDisposable>;
    return RegistrationBuilder<T>(reg);
  }

  template <class T>
  InstanceRegistration<T> RegisterInstance(T& object) {
    detail::Registration& reg = Add<T>();
    reg.instance = const_cast<void*>(static_cast<const void*>(&object));
    return InstanceRegistration<T>(reg);
  }

  // Registers T and makes it one of the scope's entry points, created when the scope is built.
  template <class T>
  RegistrationBuilder<T> RegisterEntryPoint(Lifetime lifetime = Lifetime::Singleton) {
    static_assert(std::is_base_of_v<IInitializable, T> || std::is_base_of_v<IStartable, T> ||
                      std::is_base_of_v<ITickable, T>,
                  "RegisterEntryPoint<T>: T must implement IInitializable, IStartable or ITickable");
    RegistrationBuilder<T> chain = Register<T>(lifetime);
    detail::Registration& reg = *registrations_.back();
    reg.entryPoint = true;
    if constexpr (std::is_base_of_v<IInitializable, T>) reg.asInitializable = &detail::As<T, IInitializable>;
    if constexpr (std::is_base_of_v<IStartable, T>) reg.asStartable = &detail::As<T, IStartable>;
    if constexpr (std::is_base_of_v<ITickable, T>) reg.asTickable = &detail::As<T, ITickable>;
    return chain;
  }

  size_t size() const { return registrations_.size(); }
  std::vector<std::unique_ptr<detail::Registration>> TakeRegistrations() { return std::move(registrations_); }

 private:
  template <class T>
  detail::Registration& Add() {
    auto reg = std::make_unique<detail::Registration>();
    reg->self = {TypeId<T>(), &detail::CastTo<T, T>};
    reg->typeName = &TypeName<T>;
    registrations_.push_back(std::move(reg));
    return *registrations_.back();
  }

  std::vector<std::unique_ptr<detail::Registration>> registrations_;
};

}  // namespace engine::di
