/*
 * Runs each phase's callbacks by index and puts off erasing, so callbacks may add or remove
 * entries meanwhile. Remove only marks; the outermost Run erases.
 */
#include "engine/core/hooks.h"

#include <algorithm>

namespace engine {

Hooks::Id Hooks::Add(Phase phase, std::function<void()> fn) {
  Id id = next_++;
  lists_[static_cast<int>(phase)].push_back({id, std::move(fn)});
  return id;
}

void Hooks::Remove(Id id) {
  for (auto& list : lists_)
    for (Entry& e : list)
      if (e.id == id) e.removed = true;
  dirty_ = true;
}

void Hooks::Run(Phase phase) {
  auto& list = lists_[static_cast<int>(phase)];
  ++running_;
  // Counted up front: a callback added during this run waits for the next one.
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i)
    if (!list[i].removed) list[i].fn();
  --running_;
  if (running_ == 0 && dirty_) {
    for (auto& l : lists_) std::erase_if(l, [](const Entry& e) { return e.removed; });
    dirty_ = false;
  }
}

}  // namespace engine
