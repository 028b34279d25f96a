#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/registration.h"
#include "engine/di/resolve_error.h"
#include "engine/di/type_id.h"

namespace engine {
class Object;
}

namespace engine::di {

// Hands out the objects of one scope's registrations, looking up the parent chain for a type this scope
// does not register. Objects it creates (singletons, scoped, transients) are owned here; instances are
// borrowed. Scope adds building and disposal on top.
class Resolver {
 public:
  Resolver(const Resolver&) = delete;
  Resolver& operator=(const Resolver&) = delete;
  virtual ~Resolver();

  // Throws ResolveError naming the type and this scope when nothing in the chain registers T.
  template <class T>
  T& Resolve() {
    const uint32_t id = TypeId<T>();
    if (id < cache_.size())
      if (void* p = cache_[id]) return *static_cast<T*>(p);
    return *static_cast<T*>(Lookup(id, &TypeName<T>, true));
  }

  // Null when nothing in the chain registers T. A registered T that fails to build still throws.
  template <class T>
  T* TryResolve() {
    const uint32_t id = TypeId<T>();
    if (id < cache_.size())
      if (void* p = cache_[id]) return static_cast<T*>(p);
    return static_cast<T*>(Lookup(id, &TypeName<T>, false));
  }

  // Calls Inject on each component of `object` that implements Injectable (the object's own components,
  // not its children's).
  void InjectInto(Object& object);

  const std::string& name() const { return name_; }
  Resolver* parent() const { return parent_; }
  bool disposed() const { return disposed_; }

 protected:
  Resolver(std::vector<std::unique_ptr<detail::Registration>> registrations, Resolver* parent,
           std::string name);

  const std::vector<std::unique_ptr<detail::Registration>>& registrations() const { return registrations_; }
  // The object of one of this scope's own registrations, created here on first use.
  void* Own(const detail::Registration& reg);
  // Stops all resolution; objects stay until ReleaseObjects.
  void MarkDisposed();
  void DetachParent() { parent_ = nullptr; }
  // Disposes the objects this scope created, then destroys them, each newest first.
  void ReleaseObjects();

 private:
  struct Binding {
    const detail::Registration* reg = nullptr;
    detail::CastFn cast = nullptr;
  };
  struct Owned {
    void* object;
    void (*destroy)(void*);
    IDisposable* (*asDisposable)(void*);
  };

  void* Lookup(uint32_t type, std::string (*typeName)(), bool required);
  // `this` holds the registration; `origin` is the scope the resolve started from.
  void* ObtainFor(const detail::Registration& reg, Resolver& origin);
  void* OwnForeign(const detail::Registration& reg);
  void* Construct(const detail::Registration& reg);
  void Remember(uint32_t type, void* service);

  std::vector<void*> cache_;       // service type id → object; the hot path of Resolve
  std::vector<Binding> bindings_;  // service type id → this scope's registration (the later one wins)
  std::vector<std::unique_ptr<detail::Registration>> registrations_;
  std::vector<void*> instances_;  // per own registration: its singleton or scoped object, once made
  // Scoped objects made here for a registration of an ancestor.
  std::vector<std::pair<const detail::Registration*, void*>> foreign_;
  std::vector<Owned> owned_;  // in creation order
  std::vector<const detail::Registration*> constructing_;
  Resolver* parent_;
  std::string name_;
  bool disposed_ = false;
};

}  // namespace engine::di
