#pragma once
#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/graph/task.h"

namespace engine::graph {

enum class TaskKind : uint8_t { Action, Condition };

// The task classes graphs may name, per frame context: Frame().Service<TaskRegistry>(). Register each
// name once, before the graphs that use it load.
class TaskRegistry {
 public:
  struct Entry {
    TaskKind kind;
    std::function<std::unique_ptr<Task>()> make;
  };

  template <class T>
  void Register(std::string name) {
    static_assert(std::is_base_of_v<ActionTaskBase, T> || std::is_base_of_v<ConditionTaskBase, T>,
                  "a task derives from ActionTask or ConditionTask");
    constexpr TaskKind kind = std::is_base_of_v<ActionTaskBase, T> ? TaskKind::Action : TaskKind::Condition;
    Add(std::move(name), {kind, [] { return std::unique_ptr<Task>(std::make_unique<T>()); }});
  }
  const Entry* Find(std::string_view name) const;

 private:
  void Add(std::string name, Entry entry);
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine::graph
