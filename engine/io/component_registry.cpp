/*
 * Stores component types by name, and their operations under a key joined from type and operation.
 * A type has to be added before its operations, and a lookup of an unknown name gives null.
 */
#include "engine/io/component_registry.h"

#include <cassert>

namespace engine::io {

namespace {
std::string OperationKey(std::string_view type, std::string_view operation) {
  std::string key(type);
  key += '.';
  key += operation;
  return key;
}
}  // namespace

void ComponentRegistry::Add(std::string type, Type entry) {
  // emplace keeps the existing entry when the name is taken, so with asserts compiled out the
  // first registration wins.
  bool fresh = types_.emplace(std::move(type), std::move(entry)).second;
  assert(fresh && "component type registered twice");
  (void)fresh;
}

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view type) const {
  auto it = types_.find(type);
  return it == types_.end() ? nullptr : &it->second.make;
}

// Non-null for a type registered without a field reader too, because Register wraps the reader in
// a lambda that copes with an empty one.
const ComponentRegistry::FieldReader* ComponentRegistry::FindFieldReader(std::string_view type) const {
  auto it = types_.find(type);
  return it == types_.end() ? nullptr : &it->second.readFields;
}

void ComponentRegistry::AddOperation(std::string_view type, std::string operation, Operation op) {
  assert(Has(type) && "register the component type before its operations");
  bool fresh = operations_.emplace(OperationKey(type, operation), std::move(op)).second;
  assert(fresh && "operation registered twice");
  (void)fresh;
}

const ComponentRegistry::Operation* ComponentRegistry::FindOperation(std::string_view type,
                                                                     std::string_view operation) const {
  auto it = operations_.find(OperationKey(type, operation));
  return it == operations_.end() ? nullptr : &it->second;
}

}  // namespace engine::io
