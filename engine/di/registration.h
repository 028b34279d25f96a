#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/entry_points.h"
#include "engine/di/lifetime.h"

namespace engine::di {

class Resolver;

namespace detail {

// Turns a pointer to the registered class into a pointer to one of the types it is registered as.
using CastFn = void* (*)(void*);

struct Service {
  uint32_t type = 0;
  CastFn cast = nullptr;
};

// A fixed constructor argument. `value` points at `held` for a copied value, or at the caller's object
// for a reference.
struct Parameter {
  uint32_t type = 0;
  std::shared_ptr<void> held;
  void* value = nullptr;
};

// What one Register call recorded: how to make, inject and destroy the object, the types it answers to
// and its lifetime. Type-erased so a scope can hold every registration in one flat list.
struct Registration {
  Lifetime lifetime = Lifetime::Singleton;
  void* instance = nullptr;       // RegisterInstance: borrowed, never owned, never injected
  std::vector<Service> services;  // empty: the class itself
  Service self;
  std::vector<Parameter> parameters;
  void* (*create)(Resolver&, const Registration&) = nullptr;
  void (*destroy)(void*) = nullptr;
  void (*inject)(void*, Resolver&) = nullptr;  // null when the class has no Inject
  std::string (*typeName)() = nullptr;
  bool entryPoint = false;
  IInitializable* (*asInitializable)(void*) = nullptr;
  IStartable* (*asStartable)(void*) = nullptr;
  ITickable* (*asTickable)(void*) = nullptr;
  IDisposable* (*asDisposable)(void*) = nullptr;  // any registered class, entry point or not
  size_t index = 0;                               // position in its scope, set when the scope takes it
};

}  // namespace detail
}  // namespace engine::di
