/*
 * Finds the object for a type along a chain of scopes and owns the objects it constructs. Lookup
 * searches from this scope upwards, ObtainFor uses the lifetime to choose which scope makes or
 * reuses the object, and injection follows construction. Construct records each new object in
 * owned_, and release walks that list backwards.
 */
#include "engine/di/resolver.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/di/injectable.h"

namespace engine::di {

Resolver::Resolver(std::vector<std::unique_ptr<detail::Registration>> registrations, Resolver* parent,
                   std::string name)
    : registrations_(std::move(registrations)), parent_(parent), name_(std::move(name)) {
  instances_.resize(registrations_.size(), nullptr);
  for (size_t i = 0; i < registrations_.size(); ++i) {
    detail::Registration& reg = *registrations_[i];
    reg.index = i;
    if (reg.services.empty()) reg.services.push_back(reg.self);
    // Registration order decides: a later registration of a type replaces the earlier one.
    for (const detail::Service& s : reg.services) {
      // Indexed by type id, so id 7 needs 8 entries; Lookup passes over ids that have no
      // registration.
      if (s.type >= bindings_.size()) bindings_.resize(s.type + 1);
      bindings_[s.type] = {&reg, s.cast};
    }
  }
}

Resolver::~Resolver() {
  // Marked first, so a Lookup made from an object's Dispose or destructor throws instead of
  // constructing something new.
  MarkDisposed();
  ReleaseObjects();
}

void Resolver::InjectInto(Object& object) {
  // Index loop: an Inject may add a component to its own object.
  for (size_t i = 0; i < object.components().size(); ++i)
    if (auto* target = dynamic_cast<Injectable*>(object.components()[i].get())) target->Inject(*this);
}

void* Resolver::Lookup(uint32_t type, std::string (*typeName)(), bool required) {
  if (disposed_)
    throw ResolveError(fmt::format("Cannot resolve '{}': scope '{}' is disposed", typeName(), name_));
  for (Resolver* s = this; s; s = s->parent_) {
    // The nearest scope with a binding wins, so a child's registration hides its parent's.
    if (type >= s->bindings_.size() || !s->bindings_[type].reg) continue;
    const Binding b = s->bindings_[type];
    void* service = b.cast(s->ObtainFor(*b.reg, *this));
    // The pointer is remembered after the cast, so it fits this type only. Transients are left out
    // because each resolve must make a new object.
    if (b.reg->instance || b.reg->lifetime != Lifetime::Transient) Remember(type, service);
    return service;
  }
  if (!required) return nullptr;
  throw ResolveError(fmt::format("No registration of '{}' in scope '{}' or its parents", typeName(), name_));
}

// Called on the scope that holds the registration, with `origin` the scope that was asked. For a
// type registered in the root and resolved from a child, a Singleton is built and kept by the
// root, with its dependencies resolved there; a Scoped or Transient object is built and owned by
// the child.
void* Resolver::ObtainFor(const detail::Registration& reg, Resolver& origin) {
  if (reg.instance) return reg.instance;
  switch (reg.lifetime) {
    case Lifetime::Singleton:
      return Own(reg);
    case Lifetime::Scoped:
      return &origin == this ? Own(reg) : origin.OwnForeign(reg);
    case Lifetime::Transient: {
      void* object = origin.Construct(reg);
      if (reg.inject) reg.inject(object, origin);
      return object;
    }
  }
  return nullptr;
}

void* Resolver::Own(const detail::Registration& reg) {
  if (reg.instance) return reg.instance;
  if (void* existing = instances_[reg.index]) return existing;
  void* object = Construct(reg);
  // Stored before Inject, so two objects that inject each other get the same instances.
  instances_[reg.index] = object;
  if (reg.inject) reg.inject(object, *this);
  return object;
}

void* Resolver::OwnForeign(const detail::Registration& reg) {
  // reg.index is a position in the registering scope's list and means nothing in this one, so the
  // registration's address is the key.
  for (const auto& [r, object] : foreign_)
    if (r == &reg) return object;
  void* object = Construct(reg);
  foreign_.emplace_back(&reg, object);
  if (reg.inject) reg.inject(object, *this);
  return object;
}

void* Resolver::Construct(const detail::Registration& reg) {
  // constructing_ holds the constructors now running in this scope: if A needs B and B needs A,
  // the second request finds A still listed. Inject runs after the entry is popped, so it may
  // refer back.
  if (std::find(constructing_.begin(), constructing_.end(), &reg) != constructing_.end())
    throw ResolveError(fmt::format("Circular dependency: constructing '{}' in scope '{}' needs itself",
                                   reg.typeName(), name_));
  constructing_.push_back(&reg);
  void* object = nullptr;
  try {
    object = reg.create(*this, reg);
  } catch (...) {
    constructing_.pop_back();
    throw;
  }
  constructing_.pop_back();
  // Added once the constructor has returned, so objects it caused this scope to create are already
  // listed, and the reverse walk destroys the user before them.
  owned_.push_back({object, reg.destroy, reg.asDisposable});
  return object;
}

void Resolver::Remember(uint32_t type, void* service) {
  if (type >= cache_.size()) cache_.resize(type + 1, nullptr);
  cache_[type] = service;
}

void Resolver::MarkDisposed() {
  disposed_ = true;
  cache_.clear();
}

void Resolver::ReleaseObjects() {
  std::fill(instances_.begin(), instances_.end(), nullptr);
  foreign_.clear();
  // Moved to a local so that owned_ is empty while Dispose calls and destructors run; a repeated
  // call then does not release the same objects twice.
  std::vector<Owned> owned = std::move(owned_);
  owned_.clear();
  // Every Dispose before any delete: a disposing object may still reach the others.
  for (auto it = owned.rbegin(); it != owned.rend(); ++it)
    if (it->asDisposable) it->asDisposable(it->object)->Dispose();
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) it->destroy(it->object);
}

}  // namespace engine::di
