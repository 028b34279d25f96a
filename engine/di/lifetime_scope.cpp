/*
 * Ties a dependency scope to the life of a scene component. Construction enters the component in
 * the frame's registry and picks up the imposed parent, Awake or an outside caller runs Build, and
 * OnDestroy leaves the registry and disposes the scope.
 */
#include "engine/di/lifetime_scope.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/di/type_id.h"

namespace engine::di {

LifetimeScope::LifetimeScope() {
  // Without a frame there is no registry to join; registered_ stays false and Unregister does
  // nothing.
  if (!HasFrame()) return;
  ScopeRegistry& registry = Frame().Service<ScopeRegistry>();
  registry.live_.push_back(this);
  registered_ = true;
  imposedParent_ = registry.imposedParent();
}

LifetimeScope::~LifetimeScope() {
  Unregister();
  if (scope_) scope_->Dispose();
}

void LifetimeScope::Unregister() {
  if (!registered_ || !HasFrame()) return;
  registered_ = false;
  std::erase(Frame().Service<ScopeRegistry>().live_, this);
}

void LifetimeScope::Configure(Builder&) {}

std::string LifetimeScope::DisplayName() const {
  return detail::Demangle(typeid(*this).name()) + " (" + object().name() + ")";
}

void LifetimeScope::Build() {
  if (built()) {
    log::Warning("Scope '{}' is already built", DisplayName());
    return;
  }
  // Building a parent can lead back here: if A's parent is B and B's parent is A, A's Build is
  // entered again while building_ is still set.
  if (building_) throw std::logic_error("scope '" + DisplayName() + "' is its own ancestor");
  LifetimeScope* up = parent.Get() ? parent.Get() : imposedParent_.Get();
  building_ = true;
  try {
    if (up && !up->built()) up->Build();
    Builder builder;
    Configure(builder);
    // Copied: an Inject that creates objects must not change the list being walked.
    std::vector<Ref<Object>> inject = injectList_ ? *injectList_ : object().scene().injectList();
    // A disposed scope from an earlier build is destroyed before its replacement is constructed.
    scope_.reset();
    scope_ = std::make_unique<Scope>(std::move(builder), up ? up->scope_.get() : nullptr, DisplayName());
    scope_->Build(inject);
  } catch (...) {
    // After a failure scope_ is null and building_ is clear, so Build can be called again.
    building_ = false;
    scope_.reset();
    throw;
  }
  building_ = false;
}

void LifetimeScope::Dispose() {
  if (scope_) scope_->Dispose();
}

Resolver& LifetimeScope::container() {
  assert(scope_ && "LifetimeScope::container before Build");
  return *scope_;
}

void LifetimeScope::Awake() {
  if (!autoRun) return;
  try {
    Build();
  } catch (const std::exception& e) {
    // A scene must not fail to load over its scope; the error names what is missing.
    log::Error("Scope '{}' failed to build: {}", DisplayName(), e.what());
  }
}

void LifetimeScope::OnDestroy() {
  Unregister();
  Dispose();
}

}  // namespace engine::di
