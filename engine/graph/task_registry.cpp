/*
 * Keeps task factories in a hash map by name; a found entry's address stays valid while more are
 * added.
 */
#include "engine/graph/task_registry.h"

namespace engine::graph {

const TaskRegistry::Entry* TaskRegistry::Find(std::string_view name) const {
  auto it = entries_.find(std::string(name));
  return it == entries_.end() ? nullptr : &it->second;
}

void TaskRegistry::Add(std::string name, Entry entry) {
  // A duplicate name leaves the first entry in place.
  [[maybe_unused]] bool added = entries_.emplace(std::move(name), std::move(entry)).second;
  assert(added && "a task name is registered twice");
}

}  // namespace engine::graph
