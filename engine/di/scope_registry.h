#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace engine::di {

class LifetimeScope;

// Per-frame-context state of the scope components: the live ones (for LifetimeScope::Find) and the
// parents imposed by ParentOverride. Reached through engine::Frame().Service<ScopeRegistry>().
class ScopeRegistry {
 public:
  // Every LifetimeScope that exists, built or not, in creation order.
  const std::vector<LifetimeScope*>& live() const { return live_; }
  // The innermost imposed parent that is still alive, or null.
  LifetimeScope* imposedParent() const;

 private:
  friend class LifetimeScope;
  friend class ParentOverride;
  struct Imposed {
    uint64_t id;
    Ref<LifetimeScope> scope;
  };
  std::vector<LifetimeScope*> live_;
  std::vector<Imposed> imposed_;
  uint64_t nextId_ = 1;
};

// While it lives, every LifetimeScope created without an explicit parent takes `parent` as its parent
// (a level scene loading under the root scope). Overrides nest; each ends with its guard, also when a
// routine holding it is abandoned.
class ParentOverride {
 public:
  explicit ParentOverride(LifetimeScope& parent);
  ~ParentOverride();
  ParentOverride(const ParentOverride&) = delete;
  ParentOverride& operator=(const ParentOverride&) = delete;

 private:
  uint64_t id_;
};

}  // namespace engine::di
