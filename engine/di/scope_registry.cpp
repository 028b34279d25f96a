#include "engine/di/scope_registry.h"

#include <algorithm>

#include "engine/core/frame_context.h"
#include "engine/di/lifetime_scope.h"

namespace engine::di {

LifetimeScope* ScopeRegistry::imposedParent() const {
  for (auto it = imposed_.rbegin(); it != imposed_.rend(); ++it)
    if (LifetimeScope* s = it->scope.Get()) return s;
  return nullptr;
}

ParentOverride::ParentOverride(LifetimeScope& parent) {
  ScopeRegistry& registry = Frame().Service<ScopeRegistry>();
  id_ = registry.nextId_++;
  registry.imposed_.push_back({id_, Ref<LifetimeScope>(&parent)});
}

ParentOverride::~ParentOverride() {
  if (!HasFrame()) return;
  std::erase_if(Frame().Service<ScopeRegistry>().imposed_, [this](const auto& e) { return e.id == id_; });
}

}  // namespace engine::di
