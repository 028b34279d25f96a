#include "engine/io/component_registry.h"

#include <cassert>

namespace engine::io {

void ComponentRegistry::Add(std::string type, Factory factory) {
  bool fresh = factories_.emplace(std::move(type), std::move(factory)).second;
  assert(fresh && "component type registered twice");
  (void)fresh;
}

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view type) const {
  auto it = factories_.find(type);
  return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace engine::io
